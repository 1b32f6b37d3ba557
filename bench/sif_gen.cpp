// Generates realistic inputs for the benchmarks: conversion tables and SIF order files.
//
//   sif_gen table ROWS FILE              a table of ROWS data lines
//   sif_gen source ITEMS ROWS FILE [lf]  an order of ITEMS items against a table of ROWS rows
//   sif_gen longline BYTES FILE          one line of BYTES bytes, no record
//   sif_gen bigrecord LINES FILE         one record of LINES short lines
//   sif_gen batch FILES ITEMS ROWS DIR   FILES orders of ITEMS items each, in DIR
//
// Items have 6 to 30 lines (part number, description, catalog code, quantity, prices, tags and
// option pairs), some are followed by a blank line, and about half of them are in the table.
// The output is the same for the same arguments.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// Part numbers and codes that look like a furniture catalog's.
std::string OldPart(std::uint64_t i) {
    static const char* const kFamilies[] = {"D", "R", "GC", "TB", "SC", "FL", "BK", "LT"};
    return std::string(kFamilies[i % 8]) + std::to_string(2000 + i) + (i % 3 == 0 ? "L" : "R");
}

const char* OldCode(std::uint64_t i) {
    return i % 5 == 0 ? "KSTS" : "KSTV";
}

class CWriter {
public:
    CWriter(const char* path, bool bCrLf) : m_file(std::fopen(path, "wb")), m_bCrLf(bCrLf) {
        if (m_file == nullptr) {
            std::perror(path);
            std::exit(1);
        }
        std::setvbuf(m_file, nullptr, _IOFBF, 1 << 20);
    }
    ~CWriter() {
        if (std::fclose(m_file) != 0) {
            std::perror("close");
            std::exit(1);
        }
    }
    void Line(const std::string& text) {
        std::fwrite(text.data(), 1, text.size(), m_file);
        std::fputs(m_bCrLf ? "\r\n" : "\n", m_file);
    }

private:
    std::FILE* m_file;
    bool m_bCrLf;
};

void WriteTable(std::uint64_t rows, const char* path) {
    CWriter out(path, true);
    out.Line("Old Part,New Part,New Description,Series,Category,List Price,Width,Depth,Height,"
             "Date,Old Mfg,New Mfg,Notes");
    for (std::uint64_t i = 0; i < rows; ++i) {
        out.Line(OldPart(i) + ",KD." + std::to_string(2000 + i) + (i % 3 == 0 ? ".L" : ".R") +
                 ",Desk shell " + std::to_string(24 + i % 48) + "in " +
                 (i % 2 ? "graphite" : "maple") + ",Arcos,Desks," + std::to_string(300 + i % 900) +
                 ".00,60,30,29,2011-0" + std::to_string(1 + i % 9) + "-01," + OldCode(i) +
                 ",KST,superseded");
    }
}

void WriteSource(std::uint64_t items, std::uint64_t rows, const char* path, bool bCrLf,
                 std::uint64_t salt = 0) {
    CWriter out(path, bCrLf);
    std::mt19937_64 random(items * 7919 + rows + salt);
    out.Line("SF=order.sif");
    out.Line("ST=Nexavo 4.2");
    out.Line("DT=2011-03-04");
    for (std::uint64_t i = 0; i < items; ++i) {
        const bool bInTable = random() % 2 == 0;
        const std::uint64_t part = bInTable ? random() % rows : rows + random() % 1000000;
        const int lines = 6 + static_cast<int>(random() % 25); // 6 to 30
        out.Line("PN=" + OldPart(part));
        out.Line("PD=Desk shell " + std::to_string(24 + part % 48) + "in, " +
                 (part % 2 ? "graphite" : "maple"));
        if (random() % 10 != 0) { // a few items carry the catalog code of the one before
            out.Line(std::string("MC=") + OldCode(part));
        }
        out.Line("QT=" + std::to_string(1 + random() % 12));
        out.Line("PL=" + std::to_string(300 + part % 900) + ".00");
        out.Line("TG=Area " + std::to_string(random() % 40));
        for (int k = 6; k < lines; k += 2) {
            out.Line("ON=OPT" + std::to_string(k));
            out.Line("OD=Option " + std::to_string(k) + ": finish " +
                     std::to_string(random() % 100));
        }
        if (random() % 4 == 0) {
            out.Line("");
        }
    }
}

void WriteLongLine(std::uint64_t bytes, const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    std::string block(1 << 20, 'x');
    for (std::uint64_t left = bytes; left > 0;) {
        const std::size_t n = left < block.size() ? left : block.size();
        std::fwrite(block.data(), 1, n, file);
        left -= n;
    }
    std::fputs("\r\n", file);
    std::fclose(file);
}

void WriteBigRecord(std::uint64_t lines, const char* path) {
    CWriter out(path, true);
    out.Line("PN=" + OldPart(1));
    out.Line("MC=KSTV");
    for (std::uint64_t i = 0; i < lines; ++i) {
        out.Line(i % 2 ? "ON=OPT" : "OD=Option text");
    }
}

void WriteBatch(std::uint64_t files, std::uint64_t items, std::uint64_t rows,
                const std::string& folder) {
    for (std::uint64_t k = 0; k < files; ++k) {
        const std::string path = folder + "/order-" + std::to_string(k) + ".sif";
        WriteSource(items, rows, path.c_str(), true, k);
    }
}

std::uint64_t Number(const char* text) {
    return std::strtoull(text, nullptr, 10);
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "table" && argc == 4) {
        WriteTable(Number(argv[2]), argv[3]);
    } else if (what == "source" && (argc == 5 || argc == 6)) {
        WriteSource(Number(argv[2]), Number(argv[3]), argv[4],
                    argc == 5 || std::strcmp(argv[5], "lf") != 0);
    } else if (what == "longline" && argc == 4) {
        WriteLongLine(Number(argv[2]), argv[3]);
    } else if (what == "bigrecord" && argc == 4) {
        WriteBigRecord(Number(argv[2]), argv[3]);
    } else if (what == "batch" && argc == 6) {
        WriteBatch(Number(argv[2]), Number(argv[3]), Number(argv[4]), argv[5]);
    } else {
        std::fputs("usage: sif_gen table ROWS FILE | source ITEMS ROWS FILE [lf] | longline BYTES "
                   "FILE | bigrecord LINES FILE | batch FILES ITEMS ROWS DIR\n",
                   stderr);
        return 2;
    }
    return 0;
}
