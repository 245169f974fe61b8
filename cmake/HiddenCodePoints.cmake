# Writes the code points that never show as themselves, as a sorted table of
# disjoint ranges for a C++ header, from the Unicode data files of Debian's
# unicode-data package. Run as a script:
#   cmake -DUNICODE_DATA_DIR=/usr/share/unicode -DOUTPUT=HiddenCodePoints.h -P HiddenCodePoints.cmake
#
# Hidden: controls (Cc), format characters (Cf) other than the prepended
# concatenation marks (which show as a visible sign), every default-ignorable
# code point, and every space but the ASCII blank (White_Space without U+0020).
cmake_minimum_required(VERSION 3.25)

foreach(variable UNICODE_DATA_DIR OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "HiddenCodePoints.cmake needs -D${variable}=...")
    endif()
endforeach()

set(general_categories "${UNICODE_DATA_DIR}/extracted/DerivedGeneralCategory.txt")
set(core_properties "${UNICODE_DATA_DIR}/DerivedCoreProperties.txt")
set(properties "${UNICODE_DATA_DIR}/PropList.txt")

# The ranges ("first:last", decimal) of lines "XXXX[..YYYY] ; <value> ..." in file.
function(read_ranges file value out)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "${file} is missing: install Debian's unicode-data package")
    endif()
    file(STRINGS "${file}" lines REGEX "^[0-9A-F]+(\\.\\.[0-9A-F]+)? +; ${value}[ #]")
    if(NOT lines)
        message(FATAL_ERROR "${file} names no code point as ${value}")
    endif()
    set(ranges)
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^([0-9A-F]+)(\\.\\.([0-9A-F]+))?" _ "${line}")
        set(last_hex "${CMAKE_MATCH_3}")
        if(last_hex STREQUAL "")
            set(last_hex "${CMAKE_MATCH_1}")
        endif()
        math(EXPR first "0x${CMAKE_MATCH_1}")
        math(EXPR last "0x${last_hex}")
        list(APPEND ranges "${first}:${last}")
    endforeach()
    set(${out} ${ranges} PARENT_SCOPE)
endfunction()

# ranges sorted by their first code point, overlapping and touching ones joined.
function(join_ranges out)
    set(ranges ${ARGN})
    list(SORT ranges COMPARE NATURAL)
    set(joined)
    set(current_first -1)
    foreach(range IN LISTS ranges)
        string(REPLACE ":" ";" bounds "${range}")
        list(GET bounds 0 first)
        list(GET bounds 1 last)
        if(current_first GREATER_EQUAL 0)
            math(EXPR after_current "${current_last} + 1")
            if(first LESS_EQUAL after_current)
                if(last GREATER current_last)
                    set(current_last ${last})
                endif()
                continue()
            endif()
            list(APPEND joined "${current_first}:${current_last}")
        endif()
        set(current_first ${first})
        set(current_last ${last})
    endforeach()
    if(current_first GREATER_EQUAL 0)
        list(APPEND joined "${current_first}:${current_last}")
    endif()
    set(${out} ${joined} PARENT_SCOPE)
endfunction()

# The ranges of kept with every code point of removed taken out.
function(subtract_ranges out kept removed)
    set(result)
    foreach(range IN LISTS ${kept})
        string(REPLACE ":" ";" bounds "${range}")
        list(GET bounds 0 first)
        list(GET bounds 1 last)
        set(pieces "${first}:${last}")
        foreach(cut IN LISTS ${removed})
            string(REPLACE ":" ";" cut_bounds "${cut}")
            list(GET cut_bounds 0 cut_first)
            list(GET cut_bounds 1 cut_last)
            set(next_pieces)
            foreach(piece IN LISTS pieces)
                string(REPLACE ":" ";" piece_bounds "${piece}")
                list(GET piece_bounds 0 piece_first)
                list(GET piece_bounds 1 piece_last)
                if(cut_last LESS piece_first OR cut_first GREATER piece_last)
                    list(APPEND next_pieces "${piece}")
                    continue()
                endif()
                if(cut_first GREATER piece_first)
                    math(EXPR before "${cut_first} - 1")
                    list(APPEND next_pieces "${piece_first}:${before}")
                endif()
                if(cut_last LESS piece_last)
                    math(EXPR after "${cut_last} + 1")
                    list(APPEND next_pieces "${after}:${piece_last}")
                endif()
            endforeach()
            set(pieces ${next_pieces})
        endforeach()
        list(APPEND result ${pieces})
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

read_ranges("${general_categories}" Cc controls)
read_ranges("${general_categories}" Cf formats)
read_ranges("${properties}" Prepended_Concatenation_Mark visible_formats)
read_ranges("${core_properties}" Default_Ignorable_Code_Point ignorables)
read_ranges("${properties}" White_Space spaces)
set(ascii_blank "32:32")

subtract_ranges(hidden_formats formats visible_formats)
subtract_ranges(hidden_spaces spaces ascii_blank)
join_ranges(hidden ${controls} ${hidden_formats} ${ignorables} ${hidden_spaces})

file(STRINGS "${core_properties}" version_line LIMIT_COUNT 1)
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" version "${version_line}")

set(rows "")
foreach(range IN LISTS hidden)
    string(REPLACE ":" ";" bounds "${range}")
    list(GET bounds 0 first)
    list(GET bounds 1 last)
    math(EXPR first_hex "${first}" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR last_hex "${last}" OUTPUT_FORMAT HEXADECIMAL)
    string(APPEND rows "    {${first_hex}, ${last_hex}},\n")
endforeach()

set(header "#pragma once
// Generated at build time by cmake/HiddenCodePoints.cmake from the Unicode
// ${version} data in ${UNICODE_DATA_DIR}; edit the script, not this file.
// The code points that show as something other than themselves, or as
// nothing: controls, format characters but the prepended concatenation
// marks, default-ignorable code points, and every space but U+0020.

#include <cstdint>

namespace zorvane {

struct CodePointRange {
    std::uint32_t first;
    std::uint32_t last; // included
};

// Sorted, disjoint and not touching, for a binary search.
inline constexpr CodePointRange kHiddenCodePoints[] = {
${rows}};

} // namespace zorvane
")

# Rewritten only when it changes, so a rerun rebuilds nothing.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${header}" @ONLY)
