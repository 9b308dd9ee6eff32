# Assembles the runnable suite tree in build/suite from the text in suite/:
#  - every folder suite/db/NAME becomes the database NAME.db, built from its
#    .sql files (in name order) and then its .csv files (one table each);
#  - everything under suite/files is copied as it is;
#  - edition.conf names the default edition.

add_executable(lumivara-mkdb ${CMAKE_SOURCE_DIR}/src/buildtools/mkdb.cpp ${CMAKE_SOURCE_DIR}/src/data/Database.cpp)
target_include_directories(lumivara-mkdb PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(lumivara-mkdb PRIVATE SQLite::SQLite3)

set(SUITE_OUTPUTS)
file(GLOB DATABASE_FOLDERS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/suite/db/*)
foreach(folder ${DATABASE_FOLDERS})
  if(IS_DIRECTORY ${folder})
    get_filename_component(name ${folder} NAME)
    file(GLOB sql_files CONFIGURE_DEPENDS ${folder}/*.sql)
    file(GLOB csv_files CONFIGURE_DEPENDS ${folder}/*.csv)
    list(SORT sql_files)
    list(SORT csv_files)
    add_custom_command(
      OUTPUT ${SUITE_DIR}/${name}.db
      COMMAND lumivara-mkdb ${SUITE_DIR}/${name}.db ${sql_files} ${csv_files}
      DEPENDS lumivara-mkdb ${sql_files} ${csv_files}
      COMMENT "Building ${name}.db"
      VERBATIM)
    list(APPEND SUITE_OUTPUTS ${SUITE_DIR}/${name}.db)
  endif()
endforeach()

file(GLOB_RECURSE SUITE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/suite/files/*)
set(SUITE_FILE_OUTPUTS)
foreach(source ${SUITE_FILES})
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/suite/files ${source})
  add_custom_command(
    OUTPUT ${SUITE_DIR}/${relative}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${SUITE_DIR}/${relative}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND SUITE_FILE_OUTPUTS ${SUITE_DIR}/${relative})
endforeach()

file(WRITE ${CMAKE_BINARY_DIR}/edition.conf.in "Edition=CQVZ\n")
configure_file(${CMAKE_BINARY_DIR}/edition.conf.in ${SUITE_DIR}/edition.conf COPYONLY)

add_custom_target(suite_data ALL DEPENDS ${SUITE_OUTPUTS} ${SUITE_FILE_OUTPUTS})
