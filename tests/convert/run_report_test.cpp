#include "convert/run_report.h"

#include <gtest/gtest.h>
#include <sstream>

namespace orvane {
namespace {

// The CSV has the records in run order, then the table's warnings; the text lists a failed
// file with its reason and says "(none)" for an empty list.
TEST(RunReport, CsvAndTextOfOneRun) {
    CRunReport report;
    EXPECT_TRUE(report.IsEmpty());
    report.AddRecord({"/j/a.sif", 2, "D100", "KSTV", "KD.100", "KST", true});
    FileResult done{"/j/a.sif", "/j/A(Converted).SIF", FileOutcome::Converted, "", {1, 1}};
    report.AddFile(done);
    report.AddFile({"/j/b.sif", "", FileOutcome::SourceOpenFailed, "No such file", {}});
    report.SetTableWarnings("/p/DATA.txt", {{3, "not a data line"}});
    EXPECT_FALSE(report.IsEmpty());

    std::ostringstream csv;
    report.WriteCsv(csv);
    EXPECT_EQ(csv.str(), "Source,Line,Old Part Number,Old Manufacturer Code,New Part Number,"
                         "New Manufacturer Code,Status\r\n"
                         "/j/a.sif,2,D100,KSTV,KD.100,KST,converted\r\n"
                         "/p/DATA.txt,3,,,,,warning: not a data line\r\n");
    EXPECT_EQ(report.DetailsText(), "Files:\n"
                                    "  /j/a.sif: 1 of 1 record(s) converted\n"
                                    "  /j/b.sif: not converted, failed (No such file)\n"
                                    "\nConverted part numbers:\n"
                                    "  /j/a.sif:2: PN=D100 MC=KSTV  ->  PN=KD.100 MC=KST\n"
                                    "\nPart numbers not converted:\n"
                                    "  (none)\n");
}

} // namespace
} // namespace orvane
