# The release's date, from the source itself: the date of the newest entry of
# packaging/changelog, as Debian's own tools take it, unless the environment
# sets SOURCE_DATE_EPOCH. The package's and the ZIP's timestamps and the
# manual page's date all come from here, so that two builds of one source
# give the same bytes, with no git needed.
#
# Sets ROVNICE_RELEASE_EPOCH (seconds since 1970, UTC) and ROVNICE_RELEASE_DATE
# (YYYY-MM-DD, UTC).

# Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
function(rovnice_days_since_epoch year month day result)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month_of_year "${month} + 9")
  else()
    math(EXPR month_of_year "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month_of_year} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${result} ${days} PARENT_SCOPE)
endfunction()

set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
# The newest entry ends with its trailer line:
#  -- Name <address>  Tue, 22 Dec 2026 12:00:00 +0000
file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
set(date_pattern "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
if(NOT trailer MATCHES "${date_pattern}")
  message(FATAL_ERROR "the newest entry of ${changelog} has no trailer line with a date like  Tue, 22 Dec 2026 12:00:00 +0000")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(seconds_of_day "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
set(offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
if(month LESS 0)
  message(FATAL_ERROR "the newest entry of ${changelog} names no month: ${trailer}")
endif()
math(EXPR month "${month} + 1")
rovnice_days_since_epoch(${year} ${month} ${day} days)
# The arithmetic is given the numbers without their leading zeros.
string(REGEX REPLACE "(^|[^0-9])0+([0-9])" "\\1\\2" seconds_of_day "${seconds_of_day}")
string(REGEX REPLACE "(^|[^0-9])0+([0-9])" "\\1\\2" offset "${offset}")
math(EXPR changelog_epoch "${days} * 86400 + ${seconds_of_day} - ${offset}")

set(epoch_from_environment "$ENV{SOURCE_DATE_EPOCH}")
if(epoch_from_environment)
  set(ROVNICE_RELEASE_EPOCH ${epoch_from_environment})
else()
  set(ROVNICE_RELEASE_EPOCH ${changelog_epoch})
endif()
# string(TIMESTAMP) formats the time that SOURCE_DATE_EPOCH gives, where it is set.
set(ENV{SOURCE_DATE_EPOCH} ${ROVNICE_RELEASE_EPOCH})
string(TIMESTAMP ROVNICE_RELEASE_DATE "%Y-%m-%d" UTC)
if(NOT epoch_from_environment)
  unset(ENV{SOURCE_DATE_EPOCH})
endif()
