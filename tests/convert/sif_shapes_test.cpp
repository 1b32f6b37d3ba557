// The shapes in which SIF files are written in the wild, converted from the fixtures of
// tests/fixtures/shapes: the usual rule leaves the output of every item-first shape as it was,
// and a catalog-code-first file is recognised, warned of, and converted by its items on request.
#include "convert/conversion_run.h"
#include "convert/messages.h"
#include "convert/sif_dialect.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvane {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;

// Folder of the fixtures and their expected outputs; tests copy from it and never write into it.
const fs::path kShapes = ORVANE_SHAPES_DIR;

struct Message {
    std::string text;
    std::string caption;
};

// Lists the given sources and keeps the messages the run shows.
class ListHost : public IConversionHost {
public:
    // The list holds the run's sources; progress, pointer and pause calls do nothing, so only the
    // list and the messages shown are observed.
    explicit ListHost(std::vector<std::string> sources) : m_list(std::move(sources)) {}

    int GetCount() const override { return static_cast<int>(m_list.size()); }
    std::string GetText(int n) const override { return m_list.at(static_cast<std::size_t>(n)); }
    void DeleteString(int n) override { m_list.erase(m_list.begin() + n); }
    void ResetContent() override { m_list.clear(); }
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    void StepIt() override {}
    void ShowPercentage() override {}
    // Each message the run shows is kept in order with its caption.
    void ShowMessage(const std::string& text, const std::string& caption, MessageIcon) override {
        messages.push_back({text, caption});
    }
    void SetBusyPointer(bool) override {}
    void Sleep(int) override {}

    std::vector<Message> messages;

private:
    std::vector<std::string> m_list;
};

class SifShapesTest : public ::testing::Test {
protected:
    // Copies a fixture into the test's folder and returns the copy's path.
    std::string Fixture(const std::string& name) {
        const auto path = m_dir.Path() / name;
        fs::copy_file(kShapes / name, path, fs::copy_options::overwrite_existing);
        return path.string();
    }

    // Converts the named fixtures in one run; returns what the run showed and warned of.
    RunSummary Run(const std::vector<std::string>& names, bool bMcFirst = false,
                   bool bDryRun = false) {
        std::vector<std::string> sources;
        for (const auto& name : names) {
            sources.push_back(Fixture(name));
        }
        ListHost host(sources);
        RunOptions options;
        // A copy: the table is held for exclusive use while it is read, and test processes run
        // side by side.
        options.strDataFile = Fixture("DATA.txt");
        // No pause between files.
        options.nPauseMilliseconds = 0;
        options.bMcFirst = bMcFirst;
        options.bDryRun = bDryRun;
        options.onWarning = [this](const FileWarning& warning) { m_warnings.push_back(warning); };
        const RunSummary summary = RunConversion(host, options);
        m_messages = host.messages;
        return summary;
    }

    std::string Output(const std::string& name) { return ReadBytes(m_dir.File(name)); }
    static std::string Expected(const std::string& name) {
        return ReadBytes((kShapes / name).string());
    }

    // Keeps the run's warnings of one kind in the order they came.
    std::vector<FileWarning> WarningsOf(FileWarning::Kind kind) const {
        std::vector<FileWarning> found;
        for (const auto& warning : m_warnings) {
            if (warning.kind == kind) {
                found.push_back(warning);
            }
        }
        return found;
    }

    TempDir m_dir;
    std::vector<Message> m_messages;
    std::vector<FileWarning> m_warnings;
};

struct ItemFirstShape {
    const char* source;
    const char* output;
    const char* expected;
};

void PrintTo(const ItemFirstShape& shape, std::ostream* os) {
    *os << shape.source;
}

class ItemFirstShapes : public SifShapesTest,
                        public ::testing::WithParamInterface<ItemFirstShape> {};

// With or without --mc-first, an item-first file converts exactly as it always has.
TEST_P(ItemFirstShapes, ConvertByteIdenticallyAndWithoutWarningInEitherMode) {
    // The output is removed before each pass, so the second pass cannot be checked against the
    // first pass's file.
    for (const bool bMcFirst : {false, true}) {
        SCOPED_TRACE(bMcFirst ? "mc-first" : "usual rule");
        fs::remove(m_dir.File(GetParam().output));
        m_warnings.clear();
        EXPECT_EQ(Run({GetParam().source}, bMcFirst).nFiles, 1U);
        EXPECT_EQ(Output(GetParam().output), Expected(GetParam().expected));
        EXPECT_TRUE(WarningsOf(FileWarning::Kind::McFirst).empty());
        // The run must show exactly one message, the completion text, and no MC-first warning.
        ASSERT_EQ(m_messages.size(), 1U);
        EXPECT_EQ(m_messages[0].text, messages::kCompleteText);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ItemFirstShapes,
    ::testing::Values(
        ItemFirstShape{"item-first.sif", "ITEM-FIRST(Converted).SIF", "item-first.expected"},
        ItemFirstShape{"blank-between.sif", "BLANK-BETWEEN(Converted).SIF",
                       "blank-between.expected"},
        // Every item ends with its code: an MC= line stands before each later PN= line.
        ItemFirstShape{"mc-last.sif", "MC-LAST(Converted).SIF", "mc-last.expected"},
        ItemFirstShape{"order-entry.sif", "ORDER-ENTRY(Converted).SIF", "order-entry.expected"}),
    [](const auto& param) {
        // "item-first.sif" becomes "item-first" and then "itemfirst": test names may not hold dots
        // or dashes.
        std::string name = param.param.source;
        name.erase(name.find('.'));
        std::erase(name, '-');
        return name;
    });

TEST_F(SifShapesTest, McFirstFileIsConvertedByTheUsualRuleWithAWarningByDefault) {
    Run({"mc-first.sif"});
    EXPECT_EQ(Output("MC-FIRST(Converted).SIF"), Expected("mc-first.expected"));

    const auto warnings = WarningsOf(FileWarning::Kind::McFirst);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0].strSource, m_dir.File("mc-first.sif"));
    EXPECT_EQ(warnings[0].nLine, 5U) << "the first PN= line";
    ASSERT_FALSE(m_messages.empty());
    EXPECT_EQ(m_messages[0].caption, messages::kMcFirstCaption);
    EXPECT_NE(m_messages[0].text.find(m_dir.File("mc-first.sif")), std::string::npos);
    EXPECT_NE(m_messages[0].text.find("line 5"), std::string::npos);
}

// On request the file converts by its items into a different expected output, and no warning of
// any kind is given.
TEST_F(SifShapesTest, McFirstFileIsConvertedByItsItemsOnRequest) {
    Run({"mc-first.sif"}, true);
    EXPECT_EQ(Output("MC-FIRST(Converted).SIF"), Expected("mc-first.mc-first.expected"));
    EXPECT_TRUE(m_warnings.empty());
}

TEST_F(SifShapesTest, NestedBlocksAndEmptyKeysPassThroughAndOtherKeysAreWarnedOf) {
    Run({"order-entry.sif"});
    const std::string output = Output("ORDER-ENTRY(Converted).SIF");
    for (const char* line : {"GR=TYPES\r\nTY=1\r\nTPN=PNL48\r\nTMC=KSTP\r\n", "PO=\r\nSH=\r\n",
                             "OSL=1\r\nON=FAB\r\nOD=Fabric: Sand\r\nOSL=2\r\n",
                             "END=OSL\r\nEND=OSL\r\nITP=PNL48\r\nPN=KP.CON.48\r\n",
                             "MC=KSP\r\nMV=2011.2\r\nME=\r\nQT=4\r\nPL=\r\nITP=CON48\r\n"}) {
        EXPECT_NE(output.find(line), std::string::npos) << line;
    }
    // Only the part numbers of products this file converted; X77 and R2042 were not.
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const auto& warning : WarningsOf(FileWarning::Kind::OtherKeyPart)) {
        found.emplace_back(warning.nLine, warning.strValue);
        EXPECT_EQ(warning.strSource, m_dir.File("order-entry.sif"));
    }
    EXPECT_EQ(found,
              (std::vector<std::pair<std::size_t, std::string>>{
                  {11, "PNL48"}, {15, "CON48"}, {39, "PNL48"}, {47, "CON48"}, {59, "D2460L"}}));
    EXPECT_NE(m_warnings.at(2).strText.find("ITP=PNL48"), std::string::npos);
}

// A dry run leaves only the three copies in the folder, with no output or temporary file. It still
// counts two files, reports a conversion, and gives one MC-first warning and five other-key
// warnings.
TEST_F(SifShapesTest, DryRunWritesNothingButCountsAndWarnsAsARunDoes) {
    const auto summary = Run({"mc-first.sif", "order-entry.sif"}, false, true);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"DATA.txt", "mc-first.sif", "order-entry.sif"}));
    EXPECT_EQ(summary.nFiles, 2U);
    EXPECT_TRUE(summary.bConverted);
    EXPECT_EQ(WarningsOf(FileWarning::Kind::McFirst).size(), 1U);
    EXPECT_EQ(WarningsOf(FileWarning::Kind::OtherKeyPart).size(), 5U);
}

// The scan lists all seven ITP=/TPN= lines of order-entry.sif, converted or not.
TEST(SifShapeScan, TellsTheShapeOfEveryFixture) {
    TempDir dir;
    const auto scan = [&](const std::string& name) {
        const auto copy = dir.Path() / name; // the file is held for exclusive use while read
        fs::copy_file(kShapes / name, copy, fs::copy_options::overwrite_existing);
        CTextFile file;
        EXPECT_TRUE(file.Open(copy.string(), CTextFile::Mode::Read));
        return ScanSifShape(file);
    };
    EXPECT_EQ(scan("item-first.sif").nMcFirstLine, 0U);
    EXPECT_EQ(scan("blank-between.sif").nMcFirstLine, 0U);
    EXPECT_EQ(scan("mc-first.sif").nMcFirstLine, 5U);
    const SifShape orderEntry = scan("order-entry.sif");
    EXPECT_EQ(orderEntry.nMcFirstLine, 0U);
    std::vector<std::string> keys;
    for (const auto& line : orderEntry.otherKeys) {
        keys.push_back(std::to_string(line.nLine) + ":" + line.strKey + "=" + line.strValue);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"11:TPN=PNL48", "15:TPN=CON48", "39:ITP=PNL48",
                                              "47:ITP=CON48", "59:ITP=D2460L", "64:ITP=X77",
                                              "65:TPN=R2042"}));
}

} // namespace
} // namespace orvane
