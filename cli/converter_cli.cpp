/*
 * Runs the command-line converter: the arguments are parsed, the data file's path is settled, and
 * then either the table check runs or a conversion. For a conversion, SIF folders are expanded,
 * the table is read once into a cache the run reuses, and a CSV report is opened if asked for.
 * RunConversion is then driven through a CConsoleHost, with callbacks for warnings and records. A
 * summary line closes the run, and every way out passes through CheckStreams, so a failed write to
 * either stream makes the status a failure.
 */
#include "cli/converter_cli.h"

#include "cli/console_host.h"
#include "cli/folder_scan.h"
#include "cli/printable.h"
#include "cli/progress_bar.h"
#include "cli/report_file.h"
#include "cli/table_check_command.h"
#include "cli/texts.h"
#include "convert/conversion_run.h"
#include "convert/csv_report.h"
#include "convert/data_file.h"
#include "convert/messages.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

namespace orvane::cli {

namespace {

// Filled by ParseArguments from the options of the same names; sources holds the SOURCE arguments,
// which are folders with --recursive.
struct Arguments {
    std::string strDataFile;
    std::string strReport;
    bool bNoKeepManufacturer = false;
    bool bQuiet = false;
    bool bVerbose = false;
    bool bMcFirst = false;
    bool bRecursive = false;
    bool bDryRun = false;
    bool bCheckTable = false;
    std::vector<std::string> sources;
};

// Parses the command line. Returns an exit status when the program should end at once
// (help, version, usage error).
std::optional<int> ParseArguments(int argc, const char* const* argv, Arguments& args,
                                  std::ostream& out, std::ostream& err) {
    CLI::App app(texts::kDescription, texts::kProgramName);
    app.set_version_flag("--version", texts::kVersion);
    app.add_option("--data", args.strDataFile, texts::kDataHelp)->option_text("FILE");
    app.add_flag("--no-keep-manufacturer", args.bNoKeepManufacturer, texts::kNoKeepHelp);
    app.add_option("--report", args.strReport, texts::kReportHelp)->option_text("FILE");
    auto* quiet = app.add_flag("-q,--quiet", args.bQuiet, texts::kQuietHelp);
    // Giving both -q and -v is a usage error.
    app.add_flag("-v,--verbose", args.bVerbose, texts::kVerboseHelp)->excludes(quiet);
    app.add_flag("--mc-first", args.bMcFirst, texts::kMcFirstHelp);
    app.add_flag("-r,--recursive", args.bRecursive, texts::kRecursiveHelp);
    app.add_flag("-n,--dry-run", args.bDryRun, texts::kDryRunHelp);
    auto* sources = app.add_option("SOURCE", args.sources, texts::kSourcesHelp);
    app.add_flag("--check-table", args.bCheckTable, texts::kCheckTableHelp)->excludes(sources);
    try {
        app.parse(argc, argv);
        // SOURCE is not marked required because --check-table runs without it, so the requirement
        // is checked here and thrown as a RequiredError to be reported like any other parse error.
        if (!args.bCheckTable && args.sources.empty()) {
            throw CLI::RequiredError(sources->get_name());
        }
    } catch (const CLI::ParseError& e) {
        // Help and version end with status 0 and so kExitOk; every other parse error gives
        // kExitUsage.
        const int status = app.exit(e, out, err);
        return status == 0 ? kExitOk : kExitUsage;
    }
    return std::nullopt;
}

// Reads the table before anything is written: a table that cannot be read stops the program,
// and its warnings are told once, not once per source. The run then reuses what was read.
const CConversionTable* LoadTable(const std::string& path, CTableCache& tables, std::ostream& err) {
    CConversionDataFile data;
    if (!data.Open(path)) {
        PrintMessage(err, messages::kFileReadErrorCaption, messages::DataOpenError(path));
        err << "  (" << Printable(data.LastError()) << ")\n";
        return nullptr;
    }
    try {
        // The table stays owned by the cache, so the returned pointer is good as long as tables
        // lives, which in Convert is the whole run.
        const CConversionTable& table = tables.Load(data);
        data.Close();
        return &table;
    } catch (const CFileException& e) {
        err << texts::kProgramName << ": " << Printable(e.what()) << '\n';
        return nullptr;
    }
}

void PrintError(std::ostream& err, const std::string& text) {
    err << texts::kProgramName << ": " << Printable(text) << '\n';
}

// With --recursive the SOURCE arguments name folders: they are replaced by the SIF files under
// them. False when a folder could not be read, which is told on err.
bool ExpandFolders(std::vector<std::string>& sources, std::ostream& err) {
    FolderScan scan = FindSifFiles(sources);
    for (const auto& error : scan.errors) {
        PrintError(err, texts::kFolderReadError + error.strPath + " (" + error.strReason + ")");
    }
    // Finding no files is told but is not a failure by itself; only read errors make the result
    // false.
    if (scan.files.empty()) {
        PrintError(err, texts::kNoSifFiles);
    }
    // The files that were found replace the arguments even after an error, so the run still
    // converts them and Convert ends with kExitFailed.
    sources = std::move(scan.files);
    return scan.errors.empty();
}

// A warning about a converted source, on err unless the run's messages have told it already.
void PrintFileWarning(const FileWarning& warning, std::ostream& err) {
    // McFirst warnings are skipped only here; the onWarning callback still adds them to the
    // report.
    if (warning.kind == FileWarning::Kind::McFirst) {
        return;
    }
    PrintError(err, warning.strSource + ':' + std::to_string(warning.nLine) + ": " +
                        texts::kWarning + ": " + warning.strText);
}

// What the run printed must have reached its streams: a full disk or a closed pipe behind
// standard output is a failure like any other.
int CheckStreams(std::ostream& out, std::ostream& err, int status) {
    // errno is cleared first so that a value left by an earlier call is not reported as the
    // flush's cause, and it is copied before anything else is written.
    errno = 0;
    out.flush();
    if (!out) {
        const int error = errno;
        err << texts::kProgramName << ": " << texts::kCannotWriteOutput;
        if (error != 0) {
            err << " (" << std::strerror(error) << ')';
        }
        err << '\n';
        status = kExitFailed;
    }
    err.flush();
    // If the error stream itself failed, nothing could be told, so the status becomes kExitFailed.
    return err ? status : kExitFailed;
}

int Convert(Arguments args, std::ostream& out, std::ostream& err,
            const CliEnvironment& environment) {
    // Without --data the table is looked for from the executable's path; with no path known the
    // table cannot be found.
    if (args.strDataFile.empty()) {
        if (environment.strExecutablePath.empty()) {
            PrintError(err, texts::kNoProgramFolder);
            return kExitFailed;
        }
        args.strDataFile = GetDataFilePath(environment.strExecutablePath);
    }
    // The table check ends the program before any folder is expanded or the table is loaded for
    // conversion.
    if (args.bCheckTable) {
        return RunTableCheck(args.strDataFile, out, err);
    }
    // A folder that could not be read does not stop the run; it only makes the exit status a
    // failure.
    const bool bFoldersRead = !args.bRecursive || ExpandFolders(args.sources, err);

    CTableCache tables;
    const CConversionTable* table = LoadTable(args.strDataFile, tables, err);
    if (table == nullptr) {
        return kExitFailed;
    }
    for (const auto& warning : table->Warnings()) {
        PrintError(err, args.strDataFile + ':' + std::to_string(warning.nLine) + ": " +
                            texts::kWarning + ": " + warning.strText);
    }

    // A report named "-" goes to standard output instead of a file.
    const bool bReportFile = !args.strReport.empty() && args.strReport != "-";
    if (bReportFile) {
        // Checked before the report is opened so that its name cannot be one of the sources or the
        // data file.
        if (const auto clash = ReportClash(args.strReport, args.sources, args.strDataFile)) {
            PrintError(err, *clash);
            return kExitUsage;
        }
    }
    CReportFile reportFile(environment.pTempFiles);
    std::unique_ptr<CCsvReport> report;
    if (bReportFile) {
        if (!reportFile.Open(args.strReport)) {
            PrintError(err,
                       texts::kCannotWriteReport + args.strReport + ": " + reportFile.LastError());
            return kExitFailed;
        }
        report = std::make_unique<CCsvReport>(reportFile.Stream(), args.bDryRun);
    } else if (!args.strReport.empty()) {
        report = std::make_unique<CCsvReport>(out, args.bDryRun);
    }
    // A report on standard output keeps that stream to itself.
    const bool bQuiet = args.bQuiet || args.strReport == "-";

    // The bar is drawn only when standard error is a terminal.
    CProgressBar progress(err, environment.bErrorIsTerminal);
    CConsoleHost host(args.sources, out, err, progress, bQuiet);
    host.SetDryRun(args.bDryRun);
    RunOptions options;
    options.strDataFile = args.strDataFile;
    options.bKeepManufacturer = !args.bNoKeepManufacturer;
    options.bMcFirst = args.bMcFirst;
    options.bDryRun = args.bDryRun;
    options.onWarning = [&](const FileWarning& warning) {
        progress.Clear();
        PrintFileWarning(warning, err);
        if (report) {
            report->AddFileWarning(warning);
        }
    };
    // Every source is tried even after one fails, with no pause between files.
    options.bStopAtFirstFailure = false;
    options.nPauseMilliseconds = 0;
    options.pTableCache = &tables;
    options.pTempFiles = environment.pTempFiles;
    // Only when something is done with the records: the run skips reporting without one.
    if (report || args.bVerbose) {
        // The callback captures Convert's locals by reference, and they outlive the RunConversion
        // call below.
        options.onRecord = [&](const RecordResult& record) {
            if (report) {
                report->AddRecord(record);
            }
            // Only converted records are listed, as source:line with the old and the new PN and
            // MC.
            if (args.bVerbose && record.bConverted) {
                progress.Clear();
                out << "  " << Printable(record.strSource) << ':' << record.nLine
                    << ": PN=" << Printable(record.strOldPn) << " MC=" << Printable(record.strOldMc)
                    << "  ->  PN=" << Printable(record.strNewPn)
                    << " MC=" << Printable(record.strNewMc) << '\n';
            }
        };
    }
    const RunSummary summary = RunConversion(host, options);
    // Clears the bar so the summary starts on a line of its own.
    progress.Clear();

    if (report) {
        // Table warnings go into the report after the records, with the data file's path.
        for (const auto& warning : table->Warnings()) {
            report->AddWarning(args.strDataFile, warning);
        }
    }
    if (bReportFile) {
        // The run may have made the report's name a file of the run (a converted file, on a
        // file system that ignores letter case): never replace one.
        const auto clash = ReportClash(args.strReport, args.sources, args.strDataFile);
        // A clash or a failed Commit returns kExitFailed before any summary is printed.
        if (clash || !reportFile.Commit()) {
            PrintError(err, clash ? *clash
                                  : texts::kCannotWriteReport + args.strReport + ": " +
                                        reportFile.LastError());
            return kExitFailed;
        }
    }
    if (!bQuiet) {
        // Four sources with three converted and one failed give "3 of 4 file(s) ", the converted
        // word, and ", 1 failed"; with --recursive the count is of the files found.
        out << summary.nFiles << " of " << args.sources.size() << " file(s) "
            << (args.bDryRun ? messages::kWouldBeConverted : messages::kConverted);
        if (summary.nFailed > 0) {
            out << ", " << summary.nFailed << " failed";
        }
        out << "; " << host.ConvertedRecords() << " of " << host.Records() << " record(s) "
            << (args.bDryRun ? messages::kWouldBeConverted : messages::kConverted) << '\n';
        if (args.bDryRun) {
            out << texts::kDryRunNothingWritten << '\n';
        }
    }
    // Failed when any file failed or a folder could not be read, even if everything else
    // converted.
    return summary.nFailed == 0 && bFoldersRead ? kExitOk : kExitFailed;
}

} // namespace

int RunConverterCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                    const CliEnvironment& environment) {
    Arguments args;
    if (const auto status = ParseArguments(argc, argv, args, out, err)) {
        return CheckStreams(out, err, *status);
    }
    // Both exits go through CheckStreams, so a write failure while printing help, errors or the
    // summary is still caught.
    return CheckStreams(out, err, Convert(std::move(args), out, err, environment));
}

} // namespace orvane::cli
