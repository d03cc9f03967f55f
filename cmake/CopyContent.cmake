# Run with -P: copies the shipped content into the program folder. Files are
# refreshed when the shipped copy changes; the settings file is only put in
# place when missing, so a program folder that is being used keeps its settings.
file(COPY ${SRC}/ DESTINATION ${DST} PATTERN system.ini EXCLUDE PATTERN system.tmp EXCLUDE)
if(NOT EXISTS ${DST}/system.ini AND EXISTS ${SRC}/system.ini)
  file(COPY ${SRC}/system.ini DESTINATION ${DST})
endif()
