#include "app/win32/win32_platform.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

using namespace std::string_literals;

// The open-file dialog's result: one full path for one file; for several, the folder and the
// names, each ended by a NUL.
TEST(ChosenPathsTest, ReadsOneOrSeveralFilesFromTheDialogsResult) {
    EXPECT_EQ(ChosenPaths(L"C:\\Jobs\\a.sif\0\0"s), std::vector<std::wstring>{L"C:\\Jobs\\a.sif"});
    EXPECT_EQ(ChosenPaths(L"C:\\Jobs\0a.sif\0b.SIF\0\0"s),
              (std::vector<std::wstring>{L"C:\\Jobs\\a.sif", L"C:\\Jobs\\b.SIF"}));
    EXPECT_EQ(ChosenPaths(L"C:\\\0a.sif\0b.sif\0\0"s),
              (std::vector<std::wstring>{L"C:\\a.sif", L"C:\\b.sif"}));
    EXPECT_TRUE(ChosenPaths(L"\0\0"s).empty());
}

} // namespace
} // namespace orvane::test
