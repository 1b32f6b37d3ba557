#include "convert/platform_file.h"
#include "convert/utf8_path.h"

#include <gtest/gtest.h>
#include <string>

namespace orvane {
namespace {

// The names and folders of paths are split by hand; the standard library's split, by the same
// platform's rules, is the reference. Paths of the other platform's shape are in the table too:
// on each platform they must split as that platform splits them.
TEST(PathParts, SplitAsTheStandardLibrarySplitsThem) {
    const char* const paths[] = {"a.sif",
                                 "/jobs/a.sif",
                                 "jobs/a.sif",
                                 "./a.sif",
                                 "../x/a.sif",
                                 "/a.sif",
                                 "/",
                                 "jobs/",
                                 "jobs//a.sif",
                                 "/j/B\xC3\xBCro.sif",
                                 "C:\\jobs\\a.sif",
                                 "C:a.sif",
                                 "C:\\a.sif",
                                 "C:/jobs/a.sif",
                                 "jobs\\x/a.sif",
                                 "\\\\server\\share\\a.sif",
                                 "jobs\\a.sif",
                                 "a b.c.sif",
                                 "..",
                                 "jobs/..",
                                 "jobs/a.sif:ads"};
    for (const std::string path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(FileNamePart(path), Utf8String(Utf8Path(path).filename()));
        EXPECT_EQ(FolderPart(path) + FileNamePart(path), path);
    }
}

// A temporary file lies in its output's folder, named as this program's own, whatever the
// output path's shape.
TEST(PathParts, TempFilesLieBesideTheirOutput) {
    for (const std::string path : {"A(Converted).SIF", "/jobs/A(Converted).SIF",
                                   "jobs/sub/A(Converted).SIF", "C:\\jobs\\A(Converted).SIF"}) {
        SCOPED_TRACE(path);
        const std::string temp = TempPathBeside(path);
        EXPECT_EQ(FolderPart(temp), FolderPart(path));
        EXPECT_TRUE(IsTempFileName(FileNamePart(temp))) << temp;
        EXPECT_NE(TempPathBeside(path), temp);
    }
}

} // namespace
} // namespace orvane
