# Writes OUTPUT: IDENTITY, HEADER, and the contents of the project's headers that HEADER includes,
# so that the compiler cache, which identifies a precompiled header by this sum, sees every change made to them.
# Called with -DCOMPILER= -DHEADER= -DSOURCE= -DINCLUDES= (a list) -DIDENTITY= -DOUTPUT=.
set(include_options)
foreach(folder ${INCLUDES})
  list(APPEND include_options -I${folder})
endforeach()
# Only the headers found outside the system's folders; the system's are identified by IDENTITY's versions.
execute_process(
  COMMAND ${COMPILER} -std=c++20 -x c++ -MM -Wno-pragma-system-header-outside-header ${include_options} ${HEADER}
  OUTPUT_VARIABLE rule COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\\\\\n" " " rule "${rule}")
string(REGEX REPLACE "^[^:]*:" "" rule "${rule}")
separate_arguments(headers UNIX_COMMAND "${rule}")
list(REMOVE_ITEM headers ${HEADER})
list(SORT headers)

file(SHA256 ${HEADER} sum)
set(content "${IDENTITY}\n${sum} precompiled\n")
foreach(header ${headers})
  file(SHA256 ${header} sum)
  cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${SOURCE})
  string(APPEND content "${sum} ${header}\n")
endforeach()
# Written even when unchanged, so that it is newer than the compiled header it describes.
file(WRITE ${OUTPUT} "${content}")
