# The manual the programs' Help menu shows, offline: the user parts of the
# README (from "Using a station" up to the developers' part) and the guides,
# as one Markdown file beside the pictures it shows.
#   cmake -DSOURCE=<project> -DOUT=<folder> -P Manual.cmake
file(READ ${SOURCE}/README.md readme)
string(FIND "${readme}" "## Using a station" begin)
string(FIND "${readme}" "## For developers" end)
if(begin EQUAL -1 OR end EQUAL -1)
  message(FATAL_ERROR "README.md has lost its user sections")
endif()
math(EXPR length "${end} - ${begin}")
string(SUBSTRING "${readme}" ${begin} ${length} user)
file(READ ${SOURCE}/docs/exercises.md exercises)
file(READ ${SOURCE}/docs/classroom-server.md classroom)
set(text "# DSC Quillet manual\n\n${user}\n${exercises}\n${classroom}")
# The guides become chapters of this one file; pictures sit beside it.
string(REPLACE "[docs/exercises.md](docs/exercises.md)" "the chapter on exercises below" text "${text}")
string(REPLACE "[docs/classroom-server.md](docs/classroom-server.md)" "the chapter on the classroom server below" text "${text}")
string(REPLACE "](docs/" "](" text "${text}")
file(WRITE ${OUT}/manual.md "${text}")
# In each translation: its own chapters for the user (docs/manual/LANG.md),
# then the same reference chapters, which stay English.
file(GLOB translated ${SOURCE}/docs/manual/*.md)
foreach(chapters ${translated})
  get_filename_component(language ${chapters} NAME_WE)
  file(READ ${chapters} own)
  file(WRITE ${OUT}/manual_${language}.md "${own}\n${exercises}\n${classroom}")
endforeach()
file(GLOB pictures ${SOURCE}/docs/*.png)
file(COPY ${pictures} DESTINATION ${OUT})
