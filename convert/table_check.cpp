/*
 * Reads a conversion table after its header, filing each data line under its old part number and
 * old catalog code pair, and counting the commas of each line that does not parse. The first empty
 * line ends the table; the lines after it are only noted as ignored. From the rows and that map,
 * FindDuplicates reports keys held by several lines and FindChains reports winning rows whose new
 * part number is another winning row's old one.
 */
#include "convert/table_check.h"

#include "convert/data_file.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace orvane {

namespace {

struct Row {
    std::size_t nLine;
    NewPnValues values;
};

// Lines per key, in file order; the map keeps the keys in a stable order.
using KeyLines = std::map<std::pair<std::string, std::string>, std::vector<std::size_t>>;

std::vector<DuplicateKey> FindDuplicates(const KeyLines& keys) {
    std::vector<DuplicateKey> duplicates;
    for (const auto& [key, lines] : keys) {
        if (lines.size() > 1) {
            duplicates.push_back({key.first, key.second, lines});
        }
    }
    // Map order is by key; sorting by the winning line gives file order, so keys with lines {2,9}
    // and {4,5} come out as {4,5}, then {2,9}.
    std::sort(duplicates.begin(), duplicates.end(),
              [](const auto& a, const auto& b) { return a.lines.back() < b.lines.back(); });
    return duplicates;
}

// Only the rows that count (the last of each key) are looked at: an overridden row changes
// nothing.
std::vector<ChainedRow> FindChains(const std::vector<Row>& rows, const KeyLines& keys) {
    std::vector<const Row*> winners;
    for (const auto& row : rows) {
        // at cannot throw here: CheckTable filed every row's key before calling.
        const auto& lines = keys.at({row.values.OldPn, row.values.OldMc});
        if (lines.back() == row.nLine) {
            winners.push_back(&row);
        }
    }
    std::unordered_multimap<std::string, std::size_t> linesByOldPn;
    for (const Row* row : winners) {
        linesByOldPn.emplace(row->values.OldPn, row->nLine);
    }
    std::vector<ChainedRow> chains;
    for (const Row* row : winners) {
        std::size_t nOther = 0;
        const auto [begin, end] = linesByOldPn.equal_range(row->values.NewPn);
        for (auto it = begin; it != end; ++it) {
            // A row whose new part number equals its own old one is skipped; of the others the
            // smallest line is kept, 0 meaning none found yet.
            if (it->second != row->nLine && (nOther == 0 || it->second < nOther)) {
                nOther = it->second;
            }
        }
        if (nOther != 0) {
            chains.push_back({row->nLine, row->values.NewPn, nOther});
        }
    }
    return chains;
}

} // namespace

TableCheck CheckTable(CTextFile& table) {
    TableCheck check;
    std::vector<Row> rows;
    KeyLines keys;
    table.SeekToBegin();
    std::string line;
    table.ReadString(line); // the header
    while (table.ReadString(line)) {
        if (line.empty()) {
            const std::size_t nEmptyLine = table.LineNumber();
            std::size_t nLast = nEmptyLine;
            while (table.ReadString(line)) {
                nLast = table.LineNumber();
            }
            if (nLast > nEmptyLine) {
                check.ignored = IgnoredLines{nEmptyLine, nEmptyLine + 1, nLast};
            }
            break;
        }
        if (auto values = ParseDataLine(line)) {
            keys[{values->OldPn, values->OldMc}].push_back(table.LineNumber());
            rows.push_back({table.LineNumber(), std::move(*values)});
        } else {
            check.malformed.push_back({table.LineNumber(), CountDataSeparators(line)});
        }
    }
    check.nRows = rows.size();
    check.nProducts = keys.size();
    check.duplicates = FindDuplicates(keys);
    check.chains = FindChains(rows, keys);
    return check;
}

} // namespace orvane
