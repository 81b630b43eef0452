# Writes the DatabasePassword of a settings file into a file of its own, for talvenor-mkdb.
file(STRINGS "${INI}" lines REGEX "^DatabasePassword=")
list(GET lines 0 line)
string(REGEX REPLACE "^DatabasePassword=" "" password "${line}")
file(WRITE "${OUT}" "${password}")
