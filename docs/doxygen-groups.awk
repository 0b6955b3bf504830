# Doxygen input filter for the public headers: a family's /** ... */ comment documents every
# declaration that follows it up to the next blank line or comment, so each such run becomes a member
# group (/**@{*/ ... /**@}*/) whose first member's documentation Doxygen gives to all
# (DISTRIBUTE_GROUP_DOC). Comments not followed by a declaration pass through unchanged.
function flush_comment(open_group) {
  if (open_group) print "/**@{*/"
  printf "%s", pending
  pending = ""
  have = 0
}
{
  line = $0
  if (in_doc) {
    pending = pending line "\n"
    if (index(line, "*/")) { in_doc = 0; have = 1 }
    next
  }
  if (!in_group && !have && line ~ /^\/\*\*/ && line !~ /^\/\*\* *@file/) {
    pending = line "\n"
    if (index(substr(line, 4), "*/")) have = 1; else in_doc = 1
    next
  }
  if (have) {
    flush_comment(line ~ /^OLKS_API /)
    if (line ~ /^OLKS_API /) { in_group = 1; print line; next }
  }
  if (in_group) {
    if (line ~ /^OLKS_API / || (line !~ /^[ \t]*$/ && prev !~ /;[ \t]*$/)) { print line; prev = line; next }
    print "/**@}*/"
    in_group = 0
    if (line ~ /^\/\*\*/ && line !~ /^\/\*\* *@file/) {
      pending = line "\n"
      if (index(substr(line, 4), "*/")) have = 1; else in_doc = 1
      next
    }
  }
  print line
  prev = line
}
END {
  if (have) flush_comment(0)
  if (in_group) print "/**@}*/"
}
