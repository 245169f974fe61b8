# Writes the built-in passphrase words, a sorted table of string views for
# core/BuiltInWords.cpp, from the size-graded lists of Debian's scowl package,
# with the words in res/wordlist/excluded-words.txt left out. Run as a script:
#   cmake -DSCOWL_DIR=/usr/share/dict/scowl -DGRADES="10;20" \
#         -DEXCLUDED=excluded-words.txt -DOUTPUT=BuiltInWordsTable.inc \
#         -DREVIEW_LIST=BuiltInWords.txt -P BuiltInWords.cmake
#
# Only the english-words lists are read: the words every English spelling
# shares, in lower case. Proper names, words spelled with a capital,
# abbreviations and contractions are separate lists there and never read.
# Of those words a passphrase keeps the ones of 3 to 9 plain letters a to z,
# which drops possessives ("'s") and words with accents.
cmake_minimum_required(VERSION 3.25)

foreach(variable SCOWL_DIR GRADES EXCLUDED OUTPUT REVIEW_LIST)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "BuiltInWords.cmake needs -D${variable}=...")
    endif()
endforeach()

# Six words from the list must give at least 77 bits: log2(7776) * 6.
set(least_word_count 7776)

# The words of 3 to 9 letters a to z in one graded list.
function(read_grade grade out)
    set(file "${SCOWL_DIR}/english-words.${grade}")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "${file} is missing: install Debian's scowl package")
    endif()
    # UTF-8 reading keeps a word with an accent whole, so the pattern drops it
    # instead of matching its ASCII part.
    file(STRINGS "${file}" words ENCODING UTF-8
         REGEX "^[a-z][a-z][a-z][a-z]?[a-z]?[a-z]?[a-z]?[a-z]?[a-z]?$")
    set(${out} ${words} PARENT_SCOPE)
endfunction()

function(read_excluded out)
    file(STRINGS "${EXCLUDED}" lines ENCODING UTF-8)
    set(words)
    foreach(line IN LISTS lines)
        string(STRIP "${line}" word)
        if(word STREQUAL "" OR word MATCHES "^#")
            continue()
        endif()
        if(NOT word MATCHES "^[a-z]+$")
            message(FATAL_ERROR "${EXCLUDED}: \"${word}\" is not a lower-case word")
        endif()
        list(APPEND words "${word}")
    endforeach()
    set(${out} ${words} PARENT_SCOPE)
endfunction()

set(words)
foreach(grade IN LISTS GRADES)
    read_grade(${grade} grade_words)
    list(APPEND words ${grade_words})
endforeach()
list(REMOVE_DUPLICATES words)
read_excluded(excluded)
list(REMOVE_ITEM words ${excluded})
list(SORT words COMPARE STRING)

list(LENGTH words word_count)
if(word_count LESS least_word_count)
    message(FATAL_ERROR "Only ${word_count} words are left from grades ${GRADES}; "
                        "a passphrase list needs ${least_word_count}")
endif()

string(REPLACE ";" "\n" review_text "${words}")
file(CONFIGURE OUTPUT "${REVIEW_LIST}" CONTENT "${review_text}\n" @ONLY)

list(JOIN words "\",\n\"" rows)
string(REPLACE ";" " " grade_text "${GRADES}")
set(table "// Generated at build time by cmake/BuiltInWords.cmake from scowl's
// english-words lists of grades ${grade_text} in ${SCOWL_DIR}, less
// res/wordlist/excluded-words.txt; edit those, not this file.
// ${word_count} words, sorted and distinct.
\"${rows}\",
")
# Rewritten only when it changes, so a rerun rebuilds nothing.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${table}" @ONLY)
