#include "convert/conversion_run.h"

#include "convert/data_file.h"
#include "convert/file_identity.h"
#include "convert/messages.h"
#include "convert/output_file.h"
#include "convert/sif_dialect.h"
#include "convert/text_file.h"
#include "convert/utf8_path.h"

#include <exception>
#include <map>
#include <new>
#include <optional>
#include <set>

namespace orvane {

namespace {

constexpr std::string_view kSifExtension = ".SIF";
constexpr std::string_view kConvertedExtension = "(Converted).SIF";

// ASCII letters only: the bytes of multi-byte UTF-8 characters stay as they are.
std::string UpperCaseAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::string UpperCaseFileName(const std::string& sourcePath) {
    return FolderPart(sourcePath) + UpperCaseAscii(FileNamePart(sourcePath));
}

// One conversion run over the host's list.
class CConversionRun {
public:
    CConversionRun(IConversionHost& host, const RunOptions& options)
        : m_host(host), m_options(options), m_converter(options.bKeepManufacturer),
          m_tables(options.pTableCache != nullptr ? *options.pTableCache : m_ownTables) {
        // Records are told of only to a run that asks: telling costs copies of their values.
        if (m_options.onRecord) {
            m_converter.SetRecordObserver(m_options.onRecord);
        }
        m_converter.SetProgressObserver([this](std::uint64_t done, std::uint64_t total) {
            m_host.OnFileProgress(done, total);
        });
    }

    RunSummary Run() {
        const int nCount = m_host.GetCount();
        if (nCount == 0) {
            return m_summary;
        }
        m_host.SetRange(1, nCount);
        m_host.SetStep(1);
        m_host.ShowPercentage();

        int k = 0;
        while (k < m_host.GetCount()) {
            m_host.StepIt();
            switch (ConvertEntry(k)) {
            case Next::Entry:
                ++k;
                break;
            case Next::SameIndex:
                break;
            case Next::EndRun:
                m_host.SetBusyPointer(false);
                return m_summary;
            }
        }

        m_host.Sleep(m_options.nPauseMilliseconds);
        m_host.SetBusyPointer(false);
        m_host.ResetContent();
        m_summary.bCompleted = true;
        m_summary.bConverted = m_converter.m_bConverted;
        if (m_converter.m_bConverted) {
            m_host.ShowMessage(messages::kCompleteText, messages::kCompleteCaption,
                               MessageIcon::Information);
        }
        return m_summary;
    }

private:
    enum class Next { Entry, SameIndex, EndRun };

    // Converts one entry. Whatever goes wrong is that file's failure: it is reported with the
    // file's name, and the run goes on or ends as it does after any other failure.
    Next ConvertEntry(int k) {
        FileResult result;
        result.strSource = m_host.GetText(k);
        try {
            return ConvertSource(result, k);
        } catch (const std::bad_alloc&) {
            return FailUnexpected(result, messages::kReasonOutOfMemory);
        } catch (const std::exception& e) {
            return FailUnexpected(result, e.what());
        }
    }

    Next ConvertSource(FileResult& result, int k) {
        CTextFile source;
        if (!source.Open(result.strSource, CTextFile::Mode::Read)) {
            return Fail(result, FileOutcome::SourceOpenFailed, source.LastError(),
                        messages::SourceOpenError(result.strSource), k);
        }
        CConversionDataFile data;
        if (!data.Open(m_options.strDataFile)) {
            // The dialog's list stays as it is: no file can be converted without the table.
            // The command line reports it for this source and goes on, as after any failure.
            result.outcome = FileOutcome::DataOpenFailed;
            result.strReason = data.LastError();
            ++m_summary.nFailed;
            m_host.ShowMessage(messages::DataOpenError(m_options.strDataFile),
                               messages::kFileReadErrorCaption, MessageIcon::Exclamation);
            m_host.OnFileDone(result);
            return m_options.bStopAtFirstFailure ? Next::EndRun : Next::Entry;
        }
        result.strOutput = GetOutputPath(source.GetFilePath());
        COutputFile output(m_options.pTempFiles);
        if (result.strOutput.empty()) {
            return Fail(result, FileOutcome::OutputOpenFailed, messages::kReasonNoSifInName,
                        messages::OutputOpenError(UpperCaseFileName(source.GetFilePath())), k);
        }
        // Two sources of one run can name one output ("a.sif" and "A.sif"): the second must
        // not replace what the first has written.
        if (const auto earlier = WrittenBy(result.strOutput)) {
            return Fail(result, FileOutcome::OutputTaken, "",
                        messages::OutputTakenError(result.strOutput, *earlier), k,
                        messages::kFileErrorCaption);
        }
        // A dry run writes nothing, and removes nothing either.
        if (!m_options.bDryRun) {
            RemoveStaleTempFilesOnce(result.strOutput);
        }
        if (!m_options.bDryRun && !output.Open(result.strOutput, &source.File())) {
            return Fail(result, FileOutcome::OutputOpenFailed, output.LastError(),
                        messages::OutputOpenError(result.strOutput), k);
        }

        m_host.SetBusyPointer(true);
        SifShape shape;
        const CConversionTable* pTable = nullptr;
        try {
            const CConversionTable& table = m_tables.Load(data);
            pTable = &table;
            // Converting by item needs the shape beforehand; else the conversion tells it.
            bool bByItem = false;
            if (m_options.bMcFirst) {
                shape = ScanSifShape(source);
                source.SeekToBegin();
                bByItem = shape.IsMcFirst();
            }
            m_converter.SetMcFirst(bByItem);
            CTextFile nowhere;
            if (m_options.bDryRun) {
                nowhere.OpenDiscard();
            }
            CTextFile& target = m_options.bDryRun ? nowhere : output.Text();
            result.counts = m_converter.ConvertFile(source, target, table);
            if (!bByItem) {
                shape = m_converter.Shape();
            }
            // A source that another program wrote to meanwhile gave part of one version and
            // part of another: that is no copy of either.
            if (source.ChangedSinceOpened()) {
                throw CFileException(source.GetFilePath(), messages::kReasonSourceChanged);
            }
            source.Close();
            data.Close();
            if (!m_options.bDryRun) {
                output.Commit();
            }
        } catch (const CFileException& e) {
            output.Discard();
            const bool bOutputFailed =
                e.Path() != source.GetFilePath() && e.Path() != data.GetFilePath();
            const std::string& where = bOutputFailed ? result.strOutput : e.Path();
            result.outcome = FileOutcome::ReadWriteFailed;
            result.strReason = e.Reason();
            ++m_summary.nFailed;
            m_host.ShowMessage(messages::ReadWriteError(where, e.Reason()),
                               messages::kFileErrorCaption, MessageIcon::Exclamation);
            m_host.OnFileDone(result);
            return m_options.bStopAtFirstFailure ? Next::EndRun : Next::Entry;
        }
        if (const auto written = GetFileIdentity(result.strOutput)) {
            m_written.emplace(*written, result.strSource);
        }
        ++m_summary.nFiles;
        ReportShape(result.strSource, shape, *pTable);
        m_host.OnFileDone(result);
        return Next::Entry;
    }

    // Temporary files that earlier runs left behind are removed from each folder the run writes
    // to, before it writes there first.
    void RemoveStaleTempFilesOnce(const std::string& outputPath) {
        const std::string folder = ContainingFolder(outputPath);
        if (m_cleanedFolders.insert(folder).second) {
            RemoveStaleTempFiles(folder);
        }
    }

    // The source whose output of this run is the file at path, if any.
    std::optional<std::string> WrittenBy(const std::string& path) const {
        const auto identity = GetFileIdentity(path);
        if (!identity) {
            return std::nullopt;
        }
        const auto it = m_written.find(*identity);
        return it == m_written.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    // A failure that no other case expects. Its file is abandoned (every file it had open is
    // closed and its temporary output removed by now); the dialog ends the run there.
    Next FailUnexpected(FileResult& result, const std::string& reason) {
        result.outcome = FileOutcome::UnexpectedFailed;
        result.strReason = reason;
        ++m_summary.nFailed;
        m_host.ShowMessage(messages::UnexpectedError(result.strSource, reason),
                           messages::kFileErrorCaption, MessageIcon::Exclamation);
        m_host.OnFileDone(result);
        return m_options.bStopAtFirstFailure ? Next::EndRun : Next::Entry;
    }

    // Warns of what the conversion of a source may not have done as its user expects.
    void ReportShape(const std::string& strSource, const SifShape& shape,
                     const CConversionTable& table) {
        if (shape.IsMcFirst() && !m_options.bMcFirst) {
            Warn({FileWarning::Kind::McFirst,
                  strSource,
                  shape.nMcFirstLine,
                  {},
                  messages::McFirstNote()});
            m_host.ShowMessage(messages::McFirstWarning(strSource, shape.nMcFirstLine),
                               messages::kMcFirstCaption, MessageIcon::Exclamation);
        }
        for (const auto& line : shape.otherKeys) {
            if (m_converter.PartConverted(line.strValue, table)) {
                Warn({FileWarning::Kind::OtherKeyPart, strSource, line.nLine, line.strValue,
                      messages::OtherKeyNote(line.strKey, line.strValue)});
            }
        }
    }

    void Warn(const FileWarning& warning) {
        if (m_options.onWarning) {
            m_options.onWarning(warning);
        }
    }

    // Reports a file that could not be opened. The dialog removes exactly that entry and ends
    // the run; the command line goes on with the next entry.
    Next Fail(FileResult& result, FileOutcome outcome, const std::string& reason,
              const std::string& message, int k,
              const char* caption = messages::kFileReadErrorCaption) {
        result.outcome = outcome;
        result.strReason = reason;
        ++m_summary.nFailed;
        m_host.ShowMessage(message, caption, MessageIcon::Exclamation);
        m_host.OnFileDone(result);
        if (!m_options.bStopAtFirstFailure) {
            return Next::Entry;
        }
        m_host.DeleteString(k);
        return Next::EndRun;
    }

    IConversionHost& m_host;
    const RunOptions& m_options;
    CSifConverter m_converter;
    CTableCache m_ownTables;
    CTableCache& m_tables; // the table is read once per run, and again only when it changed
    RunSummary m_summary;
    std::map<FileIdentity, std::string> m_written; // outputs of this run, and their sources
    std::set<std::string> m_cleanedFolders;
};

} // namespace

std::string GetOutputPath(const std::string& sourcePath) {
    const std::string upper = UpperCaseAscii(FileNamePart(sourcePath));
    std::string name;
    std::size_t from = 0;
    for (auto at = upper.find(kSifExtension); at != std::string::npos;
         at = upper.find(kSifExtension, from)) {
        name.append(upper, from, at - from);
        name.append(kConvertedExtension);
        from = at + kSifExtension.size();
    }
    if (from == 0) {
        return {};
    }
    name.append(upper, from);
    return FolderPart(sourcePath) + name;
}

RunSummary RunConversion(IConversionHost& host, const RunOptions& options) {
    return CConversionRun(host, options).Run();
}

} // namespace orvane
