/*
 * Every fixed text the command-line converter prints, as constant C strings. Many are fragments
 * that callers join with numbers and paths, so their leading and trailing spaces and punctuation
 * are part of the sentence: kCheckMalformed, a separator count, kCheckMalformedWhy, the expected
 * count and kCheckMalformedEnd make one line. Changing one fragment means reading it together with
 * its neighbours where it is printed.
 */
#pragma once

// The texts that the command-line converter prints, in one place.
namespace orvane::cli::texts {

// Prefixes the messages main and RunTableCheck print before failing with status 1.
inline constexpr const char* kProgramName = "orvane-convert";
inline constexpr const char* kVersion = "orvane-convert 1.0.0.1";
// Printed as it stands, so its lines are broken by hand; the statuses named match ExitCode.
inline constexpr const char* kDescription =
    "Converts Kestova SIF files: expired part numbers and catalog codes are replaced by their\n"
    "current equivalents from the conversion table. Each SOURCE is left as it is; its converted\n"
    "copy is written beside it, named like the source in upper case with \"(Converted).SIF\" in\n"
    "place of \".SIF\".\n\n"
    "Exit status: 0 when every source was converted, 1 when any failed, 2 for a usage error.";
inline constexpr const char* kDataHelp =
    "the conversion table (default: DATA.txt beside this program)";
inline constexpr const char* kNoKeepHelp =
    "look up a record without MC= line with an empty catalog code instead of the code of the "
    "last MC= line before it";
inline constexpr const char* kReportHelp =
    "write a CSV report with one row per record (\"-\" for standard output)";
inline constexpr const char* kQuietHelp = "print only errors and warnings";
inline constexpr const char* kVerboseHelp = "also print every converted record";
inline constexpr const char* kSourcesHelp =
    "the SIF files to convert, in this order (with --recursive: folders)";
inline constexpr const char* kMcFirstHelp =
    "in a file whose every item has its MC= line before its PN= line, convert each item with "
    "that MC= line (by default such a file is converted by the usual rule, with a warning)";
inline constexpr const char* kRecursiveHelp =
    "SOURCE names folders: convert every *.sif file under them (any letter case, subfolders "
    "included, sorted), except files whose names hold (Converted)";
inline constexpr const char* kDryRunHelp =
    "convert nothing and write nothing: print (and with --report, write) what would be "
    "converted";
// Ends with a space: the folder's path follows.
inline constexpr const char* kFolderReadError = "cannot read the folder ";
inline constexpr const char* kNoSifFiles = "no SIF files found";
inline constexpr const char* kDryRunNothingWritten = "Dry run: nothing was written.";
// Starts with a space so it can follow a path or count.
inline constexpr const char* kNotWritten = " (not written)";

inline constexpr const char* kWarning = "warning";

// These three end in a space or ": " because ReportClash appends the clashing path.
inline constexpr const char* kReportIsTable = "the report would replace the conversion table ";
inline constexpr const char* kReportIsSource = "the report would replace a source of this run: ";
inline constexpr const char* kReportIsOutput =
    "the report would replace a converted file of this run: ";
inline constexpr const char* kCannotWriteReport = "cannot write the report ";
inline constexpr const char* kCannotWriteOutput = "cannot write to standard output";
inline constexpr const char* kNoProgramFolder =
    "cannot find the folder of this program, where the conversion table DATA.txt is looked for; "
    "name the table with --data";

// --check-table
inline constexpr const char* kCheckTableHelp =
    "read only the conversion table and list what its maintainer should look at: malformed "
    "lines, duplicate keys, chains, lines ignored after an empty line (exit 1 if any)";
// Both start with a space and follow counts: "DATA.txt: 120 data row(s), 35 product(s)".
inline constexpr const char* kCheckRows = " data row(s), ";
inline constexpr const char* kCheckProducts = " product(s)";
inline constexpr const char* kCheckMalformed = "not a data line: ";
// Sits between the separator count found and kDataSeparators.
inline constexpr const char* kCheckMalformedWhy =
    " separating comma(s) among its first 255 characters, a data line has exactly ";
inline constexpr const char* kCheckMalformedEnd = "; it matches nothing";
// Printed as kCheckDuplicate, the key, kCheckDuplicateLines, the line list, kCheckDuplicateWins,
// the last line and kCheckDuplicateEnd.
inline constexpr const char* kCheckDuplicate = "duplicate key ";
inline constexpr const char* kCheckDuplicateLines = " on lines ";
inline constexpr const char* kCheckDuplicateWins = "; line ";
inline constexpr const char* kCheckDuplicateEnd = " wins";
// The new part number goes between kCheckChain and kCheckChainOther, the other line's number
// before kCheckChainEnd.
inline constexpr const char* kCheckChain = "new part number ";
inline constexpr const char* kCheckChainOther = " is the old part number of line ";
inline constexpr const char* kCheckChainEnd =
    "; a conversion renumbers a product once and does not follow the chain";
// Followed by the range, " (", the count and kCheckIgnoredEnd, which closes the bracket.
inline constexpr const char* kCheckIgnored = "the table ends at this empty line; lines ";
inline constexpr const char* kCheckIgnoredEnd = " line(s)) are ignored";
// Printed in addition to the verdict when the table has no data rows.
inline constexpr const char* kCheckNoRows = "no data rows: nothing would be converted";
// Chosen by TableCheck::IsClean, which also sets the exit status.
inline constexpr const char* kCheckClean = "no problems found";
inline constexpr const char* kCheckFound = "problems found";

} // namespace orvane::cli::texts
