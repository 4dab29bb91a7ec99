#pragma once

#include "BandGrid.h"

#include <initializer_list>
#include <vector>

namespace lumo {

// Holds back the redrawing of sheets for a scope, however it is left: a sheet refilled or
// written back row by row is drawn once, at the end.
class Arkpause {
public:
    Arkpause(std::initializer_list<BandGrid*> grids) : grids_(grids) {
        for (BandGrid* grid : grids_)
            grid->StoppOppdatering();
    }
    ~Arkpause() {
        for (BandGrid* grid : grids_)
            grid->FortsettOppdatering();
    }
    Arkpause(const Arkpause&) = delete;
    Arkpause& operator=(const Arkpause&) = delete;

private:
    std::vector<BandGrid*> grids_;
};

} // namespace lumo
