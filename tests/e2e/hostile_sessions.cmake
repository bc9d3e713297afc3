# Writes sessions too large to keep in the repository, with their expected
# output, into GENERATED_DIR at configure time. Each NAME.in gets a NAME.out.

set(heading "Zadej 2 rovnic ve tvaru ax^2+bx+c=0 :\nRovnice c.1:\n")
set(retry "Nespravny vstup (neni to cislo). Zkus to znovu. \n")

# A 1 MiB line of text with no line end: every attempt discards 256 characters
# of it and fails, then the input ends.
string(REPEAT "x" 1048576 typed)
string(REPEAT "${retry}a=" 4096 retries)
file(WRITE ${GENERATED_DIR}/one_mebibyte_line.in "${typed}")
file(WRITE ${GENERATED_DIR}/one_mebibyte_line.out "${heading}a= ${retries}\n")

# Numbers of 100,000 digits: one that a double holds to six digits, one too
# large for a double (rejected like text), and one so small it reads as 0.
string(REPEAT "3" 100000 thirds)
string(REPEAT "0" 99999 zeros)
file(WRITE ${GENERATED_DIR}/hundred_thousand_digits.in "0.${thirds}\n1${zeros}\n-1\n0.${zeros}1\n1 0 1\n1\na\nn\n")
file(WRITE ${GENERATED_DIR}/hundred_thousand_digits.out
  "${heading}a= b= ${retry}b=c= Rovnice c.2:\na= b= c= Zadej cislo rovnice, kterou chces vypsat:\ni= "
  "\nRovnice c. 1: 0.333333x^2-1x+0=0\n\nChces vypsat reseni rovnice? (a/n): "
  "\nJedna se o kvadratickou rovnici. Ma dva realne koreny 3 a 0\n\nChces vypsat dalsi rovnici? (a/n): ")
