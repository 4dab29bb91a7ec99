/*
 * Runs the lock child on Windows: an inheritable pipe's write end becomes the child's standard
 * output, and the constructor blocks on a one-byte read whose 'k' marks a taken lock. The process
 * HANDLE is kept in prosess_; Drep, also run by the destructor, terminates the child, waits for it
 * and closes the handle.
 */
#include "Laasbarn.h"

#include "Programfil.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace lumo::test {

Laasbarn::Laasbarn(const std::string& program, const std::string& sti) {
    SECURITY_ATTRIBUTES arvbar{sizeof arvbar, nullptr, TRUE};
    HANDLE les = nullptr;
    HANDLE skriv = nullptr;
    EXPECT_TRUE(CreatePipe(&les, &skriv, &arvbar, 0));
    SetHandleInformation(les, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA oppstart{};
    oppstart.cb = sizeof oppstart;
    oppstart.dwFlags = STARTF_USESTDHANDLES;
    oppstart.hStdOutput = skriv;
    oppstart.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION info{};
    std::string kommando = "\"" + program + "\" \"" + sti + "\"";
    const bool startet = CreateProcessA(nullptr, kommando.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &oppstart, &info) != 0;
    // With the parent's copy of the write end closed, the child's copy is the only one, so
    // ReadFile fails rather than blocks when the child exits without writing.
    CloseHandle(skriv);
    EXPECT_TRUE(startet) << program << ": error " << GetLastError();
    char svar = 0;
    if (startet) {
        CloseHandle(info.hThread);
        prosess_ = reinterpret_cast<std::intptr_t>(info.hProcess);
        DWORD lest = 0;
        EXPECT_TRUE(ReadFile(les, &svar, 1, &lest, nullptr) && lest == 1)
            << "the child did not start";
    }
    CloseHandle(les);
    holder_ = svar == 'k';
}

Laasbarn::~Laasbarn() {
    Drep();
}

void Laasbarn::Drep() {
    if (prosess_ == -1)
        return;
    HANDLE h = reinterpret_cast<HANDLE>(prosess_);
    TerminateProcess(h, 1);
    WaitForSingleObject(h, INFINITE);
    CloseHandle(h);
    prosess_ = -1;
}

std::string LaasholderVedSiden() {
    return platform::MappeAv(platform::SystemetsProgramfil()) + "lumo_laasholder.exe";
}

} // namespace lumo::test
