#!/usr/bin/env bash
# Writes an RTF file of about 5 MB made from the QEL-WINDOWS sample to standard output: one
# paragraph per sample line in "QEL Helv", bytes above 7F as \'hh, repeated.
# Usage: bench/make-large-rtf.sh > file.rtf
set -euo pipefail
cd "$(dirname "$0")/.."
perl -e '
  local $/; open my $in, "<:raw", "samples/vietnamese.qelwin.txt" or die; my $text = <$in>;
  my $body = join "", map {
    (my $line = $_) =~ s/([\\{}])/\\$1/g;
    $line =~ s/([\x00-\x1f\x80-\xff])/sprintf("\\'"'"'%02x", ord $1)/ge;
    "{\\b0 $line}\\par\n"
  } split /\r?\n/, $text;
  print "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 QEL Helv;}}\\f0\\fs20\n";
  for (my $n = 0; $n < 5_000_000; $n += length $body) { print $body }
  print "}\n";
'
