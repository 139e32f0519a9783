/*
 * Tests the Records file through storage::setRecords and currentRecords and the ProgramFiles
 * Write_Records and Read_Records calls, using the StorageTest fixture's folder helpers. Each
 * record is written as one line of value, comma and date, and the file ends with a "//end" line.
 * Reading splits a line at its first comma only, so any later commas stay in the date.
 * play::updateRecord writes the file itself, and a missing file reads as an empty table.
 * runDamagedFiles reads each odd or damaged case, checks the table and then rewrites it.
 */
#include "support/storage_fixture.h"

#include "play/records.h"
#include "storage/records_file.h"

namespace storage_test {
namespace {

using storage::RecordTable;

// A value-initialised table, with both strings of every record empty. This is what a missing,
// empty or unusable file reads as.
RecordTable emptyRecords() { return {}; }

std::function<void()> expect(RecordTable expected)
{
    // The check runDamagedFiles runs after a read. The whole stored table must equal expected, and
    // expected is captured by value so the lambda outlives the caller's local.
    return [expected] { EXPECT_EQ(storage::currentRecords(), expected); };
}

RecordTable sample()
{
    RecordTable r;
    // Row i gets the value 100·(i+1) and day i+1, so row 0 is {"100","2024/3/1  9:7:3"} and row 9
    // is {"1000","2024/3/10  9:7:3"}. Every row differs, so a lost or swapped line shows.
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = {std::to_string(100 * (i + 1)), "2024/3/" + std::to_string(i + 1) + "  9:7:3"};
    return r;
}

std::string sampleText()
{
    // The exact text Write_Records makes of sample(): one line per row in table order, then the
    // end marker.
    std::string text;
    for (const auto& record : sample())
        text += record[0] + "," + record[1] + "\n";
    return text + "//end\n";
}

using RecordsTest = StorageTest;

TEST_F(RecordsTest, WrittenRecordsReadBackUnchanged)
{
    RecordTable records = sample();
    // An empty row and a date holding commas must both survive a write followed by a read.
    records[2] = {"", ""};
    records[5] = {"hand-edited", "a, b, c"};
    storage::setRecords(records);
    files.Write_Records();
    // The first 11 bytes show that row 0 is written first, as value, comma, date.
    EXPECT_EQ(readFile("Records").substr(0, 11), "100,2024/3/");

    // The table is emptied first, so the read below and not leftover state has to fill it.
    storage::setRecords({});
    files.Read_Records();
    EXPECT_EQ(storage::currentRecords(), records);
}

TEST_F(RecordsTest, LinesAreCutAtTheFirstComma)
{
    // A line of a lone comma gives an empty record, and in "7,a,b" only the first comma splits.
    // The space after the first comma is kept as part of the date, not trimmed.
    writeFile("Records", "1250, 2004/3/5  9:7:3\n,\n7,a,b\n//end\n");
    files.Read_Records();
    EXPECT_EQ(Module_Records::records().MaxWins_MainorFG, (Module_Records::Record{"1250", " 2004/3/5  9:7:3"}));
    EXPECT_EQ(Module_Records::records().MaxInt_FG, (Module_Records::Record{"", ""}));
    EXPECT_EQ(Module_Records::records().MinInt_FG, (Module_Records::Record{"7", "a,b"}));
    EXPECT_EQ(Module_Records::records().MaxTimes_FG, (Module_Records::Record{"", ""}));
}

TEST_F(RecordsTest, MissingFileReadsAsEmptyRecordsAndIsCreatedByTheFirstWrite)
{
    // A read with no file must not create one. Only the write that follows a new record does.
    files.Read_Records();
    EXPECT_EQ(storage::currentRecords(), emptyRecords());
    EXPECT_FALSE(exists("Records"));

    // The first hand with a hit beats the empty record at once.
    ASSERT_TRUE(play::updateRecord(Module_Records::records().MaxTimes_SeqHits, 1));
    // The empty table loses to any count, so MaxTimes_SeqHits, the fourth row, takes 1 and the
    // file is written. Its first 8 bytes are three empty rows and then "1,".
    const std::string text = readFile("Records");
    EXPECT_EQ(text.substr(0, 8), ",\n,\n,\n1,");
    // From the end of the fourth line come six more empty rows and the end marker, ten rows in
    // all.
    EXPECT_EQ(text.substr(text.find('\n', 8)), "\n,\n,\n,\n,\n,\n,\n//end\n");
    // The date part is whatever updateRecord stored, so it is compared with the table rather than
    // with a fixed time.
    EXPECT_EQ(Module_Records::records().MaxTimes_SeqHits[1], text.substr(8, text.find('\n', 8) - 8));
    EXPECT_TRUE(messages().empty());
}

TEST_F(RecordsTest, ClearedRecords)
{
    // clearedRecords is not the empty table: each of the ten rows becomes the value 0 dated
    // 2003/01/01.
    storage::setRecords(storage::clearedRecords());
    files.Write_Records();
    std::string expected;
    for (int i = 0; i < 10; ++i)
        expected += "0,2003/01/01\n";
    EXPECT_EQ(readFile("Records"), expected + "//end\n");
}

TEST_F(RecordsTest, DamagedFiles)
{
    // The file with only seven lines must leave the last three rows empty.
    RecordTable sevenLines = sample();
    for (std::size_t i = 7; i < 10; ++i)
        sevenLines[i] = {"", ""};
    std::string seven;
    for (std::size_t i = 0; i < 7; ++i)
        seven += sample()[i][0] + "," + sample()[i][1] + "\n";
    // Five lines after the end marker must be ignored once the ten rows are filled.
    std::string tooMany = sampleText();
    for (int i = 0; i < 5; ++i)
        tooMany += "99999,2030/1/1  0:0:0\n";
    // The same rows ending in CR LF with no end marker, where the CR must not stay in the dates.
    std::string crlf;
    for (const auto& record : sample())
        crlf += record[0] + "," + record[1] + "\r\n";

    // Values are kept as text on read, so negatives, huge numbers, nan and inf come back exactly
    // as written.
    RecordTable words = emptyRecords();
    words[0] = {"lots", "yesterday"};
    words[1] = {"-5", "2004/1/1  1:1:1"};
    words[2] = {"99999999999999999999999", "x"};
    words[3] = {"nan", "inf"};
    words[4] = {"1e400", ""};
    // A line without a comma becomes the value with an empty date, and an empty line becomes an
    // empty record.
    RecordTable noComma = emptyRecords();
    noComma[0] = {"1250", ""};
    noComma[1] = {"", ""};
    noComma[2] = {"7", "x"};
    RecordTable garbage = emptyRecords();
    // The rows the read keeps from kBinaryGarbage. The rows holding NUL bytes need the
    // length-taking std::string constructor.
    garbage[0] = {"\x89PNG", ""};
    garbage[1] = {"\x1a", ""};
    garbage[2] = {std::string("\0\0\0\rIHDR\xff\xfe\x01\x02", 12), ""};
    garbage[3] = {"\x7f\x80\x81", ""};
    garbage[4] = {std::string("\0", 1), ""};

    // The last five cases build a folder, an unreadable file, an oversized file, a pipe or a link
    // loop in place of the file. Each must read as the empty table with the one message the
    // fixture helper names.
    const std::vector<DamagedFile> cases = {
        {"empty", "", {}, expect(emptyRecords())},
        {"missing lines", seven, {}, expect(sevenLines)},
        {"lines past the room", tooMany, {}, expect(sample())},
        {"CR LF", crlf, {}, expect(sample())},
        {"non-numbers, negative, huge, NaN and inf values",
         "lots,yesterday\n-5,2004/1/1  1:1:1\n99999999999999999999999,x\nnan,inf\n1e400,\n",
         {},
         expect(words)},
        {"lines without a comma", "1250\n\n7,x\n", {}, expect(noComma)},
        {"binary garbage", kBinaryGarbage, {}, expect(garbage)},
        {"a folder", "", {aFolder("Records")}, expect(emptyRecords()), Shape::Folder},
        {"not readable", sampleText(), {notOpened("Records")}, expect(emptyRecords()), Shape::NotReadable},
        {"larger than any records file", std::string(300 * 1024, ','), {tooLarge("Records")}, expect(emptyRecords())},
        {"a named pipe", "", {replaced("Records", "a named pipe")}, expect(emptyRecords()), Shape::Pipe},
        {"a loop of links",
         "",
         {replaced("Records", "a loop of symbolic links")},
         expect(emptyRecords()),
         Shape::LinkLoop},
    };
    // Each case is read and then rewritten, and the count of cases run is printed.
    const int run = runDamagedFiles(
        *this, "Records", cases, [](storage::ProgramFiles& f) { f.Read_Records(); },
        [](storage::ProgramFiles& f) { f.Write_Records(); });
    std::cout << "[ Records ] " << run << " damaged files read and rewritten\n";
}

TEST_F(RecordsTest, ValuesThatAreNoNumbersCountAsZeroAndAreBeatenByTheFirstFigure)
{
    writeFile("Records", "lots,yesterday\n99999999999999999999999,x\n,\n3,y\n");
    files.Read_Records();
    // The non-number "lots" counts as zero, so 1 beats it.
    EXPECT_TRUE(play::updateRecord(Module_Records::records().MaxWins_MainorFG, 1));
    EXPECT_EQ(Module_Records::records().MaxWins_MainorFG[0], "1");
    // The huge value is still a number, and 2000000000 does not beat it.
    EXPECT_FALSE(play::updateRecord(Module_Records::records().MaxInt_FG, 2000000000));
    EXPECT_FALSE(play::updateRecord(Module_Records::records().MaxTimes_SeqHits, 3));  // equal is no record
    EXPECT_EQ(Module_Records::records().MaxTimes_SeqHits[1], "y");
    // The hand-edited file is kept before the record is written over it.
    EXPECT_EQ(readFile("Records.bak"), "lots,yesterday\n99999999999999999999999,x\n,\n3,y\n");
}

}  // namespace
}  // namespace storage_test
