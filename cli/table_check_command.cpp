/*
 * Runs --check-table: the table is opened for reading, CheckTable gathers its findings, and the
 * result is printed as the row and product counts, then one "path:line: text" line per finding,
 * then a verdict. Exit status is 0 only when the check is clean; a table that cannot be opened or
 * read gives 1.
 */
#include "cli/table_check_command.h"

#include "cli/console_host.h"
#include "cli/converter_cli.h"
#include "cli/texts.h"
#include "convert/data_file.h"
#include "convert/messages.h"
#include "convert/table_check.h"

namespace orvane::cli {

namespace {

void PrintFindings(const std::string& path, const TableCheck& check, std::ostream& out) {
    // Returns the stream so each finding's text follows its "path:line: " prefix.
    const auto at = [&](std::size_t nLine) -> std::ostream& {
        return out << path << ':' << nLine << ": ";
    };
    for (const auto& line : check.malformed) {
        // Gives the separator count found, then the expected kDataSeparators.
        at(line.nLine) << texts::kCheckMalformed << line.nSeparators << texts::kCheckMalformedWhy
                       << kDataSeparators << texts::kCheckMalformedEnd << '\n';
    }
    for (const auto& duplicate : check.duplicates) {
        at(duplicate.lines.back()) << texts::kCheckDuplicate << "PN=" << duplicate.strOldPn
                                   << " MC=" << duplicate.strOldMc << texts::kCheckDuplicateLines;
        const char* separator = "";
        for (const auto nLine : duplicate.lines) {
            out << separator << nLine;
            separator = ", ";
        }
        out << texts::kCheckDuplicateWins << duplicate.lines.back() << texts::kCheckDuplicateEnd
            << '\n';
    }
    for (const auto& chain : check.chains) {
        at(chain.nLine) << texts::kCheckChain << chain.strNewPn << texts::kCheckChainOther
                        << chain.nOtherLine << texts::kCheckChainEnd << '\n';
    }
    if (check.ignored) {
        const auto& ignored = *check.ignored;
        at(ignored.nEmptyLine) << texts::kCheckIgnored << ignored.nFirst << '-' << ignored.nLast
                               << " (" << ignored.nLast - ignored.nFirst + 1
                               << texts::kCheckIgnoredEnd << '\n';
    }
}

} // namespace

int RunTableCheck(const std::string& dataPath, std::ostream& out, std::ostream& err) {
    CTextFile table;
    if (!table.Open(dataPath, CTextFile::Mode::Read)) {
        PrintMessage(err, messages::kFileReadErrorCaption, messages::DataOpenError(dataPath));
        // The platform's reason follows the shared message on its own indented line.
        err << "  (" << table.LastError() << ")\n";
        return kExitFailed;
    }
    TableCheck check;
    try {
        // A read error partway through the table ends the check with status 1.
        check = CheckTable(table);
    } catch (const CFileException& e) {
        err << texts::kProgramName << ": " << e.what() << '\n';
        return kExitFailed;
    }
    out << dataPath << ": " << check.nRows << texts::kCheckRows << check.nProducts
        << texts::kCheckProducts << '\n';
    PrintFindings(dataPath, check, out);
    // An empty table is noted, but the verdict and exit status come from IsClean alone.
    if (check.nRows == 0) {
        out << dataPath << ": " << texts::kCheckNoRows << '\n';
    }
    out << dataPath << ": " << (check.IsClean() ? texts::kCheckClean : texts::kCheckFound) << '\n';
    return check.IsClean() ? kExitOk : kExitFailed;
}

} // namespace orvane::cli
