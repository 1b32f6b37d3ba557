#include "convert/sif_converter.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace orvane {

namespace {

constexpr std::string_view kPartNumber = "PN=";
constexpr std::string_view kManufacturer = "MC=";
constexpr std::string_view kDescription = "PD=";
constexpr std::uint64_t kProgressEveryBytes = 1 << 20;

// A line is classified by its first three characters, exactly and case-sensitively.
bool HasPrefix(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

std::string_view ValueOf(std::string_view line) {
    return line.substr(3);
}

} // namespace

CSifConverter::CSifConverter(bool bKeepManufacturer) : m_bKeepManufacturer(bKeepManufacturer) {}

FileCounts CSifConverter::ConvertFile(CTextFile& source, CTextFile& output,
                                      const CConversionTable& table) {
    FileCounts counts;
    m_pSourcePath = &source.GetFilePath();
    std::uint64_t nextProgress = kProgressEveryBytes;
    std::string line;
    bool bHaveLine = source.ReadString(line);

    // In a catalog-code-first file, the "MC=" line directly before a "PN=" line opens that
    // item; it is held back until the line after it shows whether it does.
    std::optional<std::string> carried;

    // The preamble: everything before the first record is copied as it is.
    while (bHaveLine && !HasPrefix(line, kPartNumber)) {
        if (carried) {
            output.WriteLine(*carried);
            carried.reset();
        }
        if (m_bMcFirst && HasPrefix(line, kManufacturer)) {
            carried = std::move(line);
        } else {
            output.WriteLine(line);
        }
        bHaveLine = source.ReadString(line);
    }
    if (carried && !bHaveLine) {
        output.WriteLine(*carried);
        carried.reset();
    }

    // Records: every "PN=" line opens one, and it runs to the next "PN=" line or the end.
    while (bHaveLine) {
        const std::size_t nRecordLine = source.LineNumber();
        m_strPartNumber.assign(ValueOf(line));
        m_arrLines.clear();
        if (carried) {
            m_arrLines.push_back(std::move(*carried));
            carried.reset();
        }
        m_arrLines.push_back(std::move(line));
        while ((bHaveLine = source.ReadString(line)) && !HasPrefix(line, kPartNumber)) {
            m_arrLines.push_back(line);
        }
        if (m_bMcFirst && bHaveLine && HasPrefix(m_arrLines.back(), kManufacturer)) {
            carried = std::move(m_arrLines.back());
            m_arrLines.pop_back();
        }
        // The record's code is the value of its last "MC=" line.
        std::optional<std::string> recordManufacturer;
        const auto lastMc = std::find_if(m_arrLines.rbegin(), m_arrLines.rend(),
                                         [](const auto& l) { return HasPrefix(l, kManufacturer); });
        if (lastMc != m_arrLines.rend()) {
            m_strManufacturer.assign(ValueOf(*lastMc));
            recordManufacturer = m_strManufacturer;
        }
        if (!m_bKeepManufacturer && !recordManufacturer) {
            recordManufacturer.emplace();
        }
        ConvertRecord(output, table, recordManufacturer ? *recordManufacturer : m_strManufacturer,
                      nRecordLine, counts);
        if (m_onProgress && source.BytesRead() >= nextProgress) {
            m_onProgress(source.BytesRead(), source.Size());
            nextProgress = source.BytesRead() + kProgressEveryBytes;
        }
    }
    if (m_onProgress) {
        m_onProgress(source.BytesRead(), source.Size());
    }
    return counts;
}

void CSifConverter::ConvertRecord(CTextFile& output, const CConversionTable& table,
                                  const std::string& strManufacturer, std::size_t nLine,
                                  FileCounts& counts) {
    const NewPnValues* match = table.Find(m_strPartNumber, strManufacturer);
    ++counts.nRecords;
    if (match == nullptr) {
        for (const auto& recordLine : m_arrLines) {
            output.WriteLine(recordLine);
        }
    } else {
        ++counts.nConverted;
        m_bConverted = true;
        std::string rewritten;
        for (const auto& recordLine : m_arrLines) {
            const std::string* newValue = HasPrefix(recordLine, kPartNumber)     ? &match->NewPn
                                          : HasPrefix(recordLine, kManufacturer) ? &match->NewMc
                                          : HasPrefix(recordLine, kDescription)  ? &match->NewPd
                                                                                 : nullptr;
            if (newValue == nullptr) {
                output.WriteLine(recordLine);
                continue;
            }
            rewritten.assign(recordLine, 0, 3);
            rewritten += *newValue;
            output.WriteLine(rewritten);
        }
    }
    if (m_onRecord) {
        RecordResult result;
        result.strSource = *m_pSourcePath;
        result.nLine = nLine;
        result.strOldPn = m_strPartNumber;
        result.strOldMc = strManufacturer;
        if (match != nullptr) {
            result.strNewPn = match->NewPn;
            result.strNewMc = match->NewMc;
            result.bConverted = true;
        }
        m_onRecord(result);
    }
}

} // namespace orvane
