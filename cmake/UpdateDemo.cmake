# Copies the staged TREES into FOLDER. Nothing there is deleted and an existing Config.ini stays, so a
# rebuild keeps the user's records and settings.
set(keep)
if(EXISTS ${FOLDER}/Config/Config.ini)
    set(keep PATTERN Config.ini EXCLUDE)
endif()

foreach(tree IN LISTS TREES)
    file(COPY ${tree}/ DESTINATION ${FOLDER} ${keep})
endforeach()
