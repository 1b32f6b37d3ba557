/*
 * Builds the texts shown to users from paths, reasons and counts; each error text puts its path on
 * a line of its own after the opening sentence.
 */
#include "convert/messages.h"

namespace orvane::messages {

std::string SourceOpenError(const std::string& sourcePath) {
    return "There was an error opening source data file \n" + sourcePath;
}

std::string DataOpenError(const std::string& dataPath) {
    return "There was an error opening data conversion file \n" + dataPath;
}

std::string OutputOpenError(const std::string& outputPath) {
    return "There was an error opening file \n" + outputPath +
           "\nIt may in use by another application.\nTry closing the file and then select it "
           "again.";
}

// The system's or engine's reason follows the path on its own line, then the note that nothing was
// written.
std::string ReadWriteError(const std::string& path, const std::string& reason) {
    return "There was an error reading or writing file \n" + path + "\n" + reason +
           "\nThe conversion of this file was abandoned; no converted file was written.";
}

// Names both the output and the earlier source of the same run that produced it.
std::string OutputTakenError(const std::string& outputPath, const std::string& earlierSource) {
    return "The converted file \n" + outputPath + "\nwas written in this run already, from \n" +
           earlierSource +
           "\nIt was not replaced. Rename one of the two sources and convert it again.";
}

std::string UnexpectedError(const std::string& sourcePath, const std::string& reason) {
    return "There was an unexpected error converting file \n" + sourcePath + "\n" + reason +
           "\nThe conversion of this file was abandoned; no converted file was written.";
}

// The converted count comes first: 3 converted out of 10 read gives "3 of 10 record(s) converted".
std::string ReportFileCounts(std::size_t nRecords, std::size_t nConverted) {
    return std::to_string(nConverted) + " of " + std::to_string(nRecords) + " record(s) converted";
}

// nLine is the source line from which the order was seen; the text names both the menu item and
// the command-line option that read the file the other way.
std::string McFirstWarning(const std::string& sourcePath, std::size_t nLine) {
    return "In this file every item has its MC= line before its PN= line (from line " +
           std::to_string(nLine) + "):\n" + sourcePath +
           "\nRead by the usual rule, each item takes the catalog code of the next item.\nTo "
           "convert each item with its own code, convert the file again with "
           "\"MC= Before PN=\" (the dialog's right-click menu) or --mc-first (command line).";
}

std::string McFirstNote() {
    return "every item has its MC= line before its PN= line; read by the usual rule, each item "
           "takes the catalog code of the next item (see --mc-first)";
}

// Joins key and value with "=" as a source line has them, so key XY with value 123 gives "XY=123
// holds ...".
std::string OtherKeyNote(const std::string& strKey, const std::string& strValue) {
    return strKey + "=" + strValue +
           " holds the part number of a converted product; this line is not changed";
}

} // namespace orvane::messages
