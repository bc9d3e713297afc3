# The release's date, from the source itself: the day of the newest entry of
# packaging/changelog, as its trailer line writes it, unless the environment
# sets SOURCE_DATE_EPOCH. The manual page is dated by it; the packages' and
# the ZIPs' timestamps are the same entry's time, which cpack takes from
# dpkg-parsechangelog (packaging/CPackProjectConfig.cmake.in). So two builds
# of one source give the same bytes, with no git needed.
#
# Sets ROVNICE_RELEASE_DATE (YYYY-MM-DD).

set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
# The newest entry ends with its trailer line:
#  -- Name <address>  Tue, 22 Dec 2026 12:00:00 +0000
file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  # string(TIMESTAMP) formats the time that SOURCE_DATE_EPOCH gives.
  string(TIMESTAMP ROVNICE_RELEASE_DATE "%Y-%m-%d" UTC)
elseif(trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months "${CMAKE_MATCH_2}" month)
  if(month LESS 0)
    message(FATAL_ERROR "the newest entry of ${changelog} names no month: ${trailer}")
  endif()
  math(EXPR month "${month} + 1")
  string(LENGTH "${day}" digits)
  if(digits EQUAL 1)
    set(day 0${day})
  endif()
  if(month LESS 10)
    set(month 0${month})
  endif()
  set(ROVNICE_RELEASE_DATE ${year}-${month}-${day})
else()
  message(FATAL_ERROR "the newest entry of ${changelog} has no trailer line with a date like  Tue, 22 Dec 2026 12:00:00 +0000")
endif()
