// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system/GuaranteeTable.h"

namespace trivane {

namespace {

// Used only by the file lines; the list items are divided by their spacing alone.
const std::string kSeparator = "- - - - - - - - - - - - - - - - -";

} // namespace

// A row that starts without a number belongs to the U-tips count above it, and the chances of one
// count add up to the whole: 1:9 and 8:9 for 8 right. With all 9 right, the 64 rows of coupons 1-8
// miss three matches and give 10, while the 16 single rows miss two and give 11. With only the
// ninth U-tip wrong, 8 of those single rows have its sign and give 12, the other 8 give 11: the
// 1:9 line.
const std::vector<std::string>& guaranteeFileLines()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference. The report reader compares these lines byte for byte with a file's last 39, so
    // changing even one blank makes it refuse reports written before the change.
    static const std::vector<std::string> lines = {
        "Garantitabell Rätta Vinstrader",
        "Ant rätta vinstrader utifrån 4 st säkra singeltecken",
        " ",
        "U-tips 13   12   11   10    Chans",
        kSeparator,
        " 9      -    -   16   64   Alltid",
        kSeparator,
        " 8      -    8    8    -      1:9",
        "        -    1   13   26      8:9",
        kSeparator,
        " 7      1    1    7   13      1:9",
        "        -    4   10   14      3:9",
        "        -    1    9   18      1:9",
        "        -    -    2   26      4:9",
        kSeparator,
        " 6      1    3    9   16     4:42",
        "        -    2    6   12     3:42",
        "        -    1    2    7     8:42",
        "        -    -    6   18     3:42",
        "        -    -    4   11    24:42",
        kSeparator,
        " 5      -    4   12   12     1:63",
        "        -    1    6   12     2:63",
        "        -    1    3   12     2:63",
        "        -    1    3    9    16:63",
        "        -    -    2    7    12:63",
        "        -    -    1    7    12:63",
        "        -    -    -    8    18:63",
        kSeparator,
        " 4      -    -    4   16    1:126",
        "        -    -    4   12    9:126",
        "        -    -    1    4   16:126",
        "        -    -    1    3   64:126",
        "        -    -    -    2   36:126",
        kSeparator,
        " 3      -    -    -    4     5:21",
        "        -    -    -    2     4:21",
        "        -    -    -    1    12:21",
        kSeparator,
    };
    return lines;
}

// Holds the same figures as guaranteeFileLines() but as separate text with other spacing and no
// separators, so a changed figure has to be changed in both. These items do not go into the
// report, and their spacing has no bearing on reading one back.
const std::vector<std::string>& guaranteeListItems()
{
    static const std::vector<std::string> items = {
        "U9-0-80 Med 4 st säkra matcher rätt",
        "Rätta Vinstrader 4 säkra singeltecken",
        " ",
        "U-tips 13    12    11    10      Chans",
        " ",
        " 9         -      -      16     64         Alltid",
        " 8         -      8       8       -            1:9",
        "            -      1      13     26          8:9",
        " 7          1    1        7    13           1:9",
        "             -     4       10    14          3:9",
        "             -     1        9     18          1:9",
        "             -     -         2     26          4:9",
        " 6          1     3        9     16         4:42",
        "             -      2        6     12         3:42",
        "             -      1        2       7         8:42",
        "             -      -        6      18         3:42",
        "             -      -        4      11       24:42",
        " 5          -      4       12     12        1:63",
        "             -      1        6      12        2:63",
        "             -      1        3      12        2:63",
        "             -      1        3       9       16:63",
        "             -      -         2       7       12:63",
        "             -      -         1       7       12:63",
        "             -      -         -        8       18:63",
        " 4          -      -         4     16         1:126",
        "             -      -         4     12         9:126",
        "             -      -         1       4       16:126",
        "             -      -         1       3       64:126",
        "             -      -         -        2       36:126",
        " 3          -      -         -        4         5:21",
        "             -      -         -        2         4:21",
        "             -      -         -        1       12:21",
    };
    return items;
}

} // namespace trivane
