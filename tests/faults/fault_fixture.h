#pragma once

#include "program.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvane::test {

inline const std::string kTable = "header\n"
                                  "D2460L,KD.2460.L,Desk left,,,,,,,,KSTV,KST,\n"
                                  "R2042,KR.2042,Return,,,,,,,,KSTV,KST,\n";
inline const std::string kOrder = "SF=x\nPN=D2460L\nMC=KSTV\nPD=old\n";
inline const std::string kConverted = "SF=x\r\nPN=KD.2460.L\r\nMC=KST\r\nPD=Desk left\r\n";

// A folder for the job (job/), the table (bin/DATA.txt) and the program's streams (logs/).
class FaultTest : public ::testing::Test {
protected:
    FaultTest() {
        m_table = m_dir.Write("bin/DATA.txt", kTable);
        std::filesystem::create_directories(m_dir.Path() / "job");
        std::filesystem::create_directories(m_dir.Path() / "logs");
    }

    std::string Job(const std::string& name) const { return m_dir.File("job/" + name); }
    std::string Out() const { return m_dir.File("logs/out"); }
    std::string Err() const { return m_dir.File("logs/err"); }

    // Runs orvane-convert with the table and args to its end; returns its exit status (-1 when
    // it hung or was ended by a signal). Its streams are in m_out and m_err afterwards.
    int Run(std::vector<std::string> args, const CProgram::Setup& setup = {},
            const std::string& outPath = {}) {
        args.insert(args.begin(), {"--data", m_table});
        CProgram program(args, outPath.empty() ? Out() : outPath, Err(), setup);
        const int status = program.Wait();
        m_out = ReadBytes(Out());
        m_err = ReadBytes(Err());
        return ExitCode(status);
    }

    // The names in job/, sorted.
    std::vector<std::string> JobFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path() / "job")) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir m_dir;
    std::string m_table;
    std::string m_out;
    std::string m_err;
};

} // namespace orvane::test
