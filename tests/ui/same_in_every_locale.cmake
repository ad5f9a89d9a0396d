# The window draws the same pixels under C.UTF-8, ja_JP.UTF-8 and en_US.UTF-8: under a Japanese
# locale fontconfig gives faces their Japanese names (IPAPGothic is 「IPA Pゴシック」), and a
# face looked up by one name alone is missed there. The locales are generated here, not
# installed:
#   cmake -DGRAB=window_grab -DWORK=DIR -P same_in_every_locale.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/locales")
foreach(locale ja_JP en_US)
    # localedef may warn about the locale's data and still write it.
    execute_process(COMMAND localedef -i ${locale} -f UTF-8 "${WORK}/locales/${locale}.UTF-8"
                    OUTPUT_QUIET ERROR_QUIET)
    if(NOT EXISTS "${WORK}/locales/${locale}.UTF-8/LC_CTYPE")
        message(FATAL_ERROR "localedef could not make ${locale}.UTF-8 (Debian's locales package)")
    endif()
endforeach()

set(reference)
foreach(locale C.UTF-8 ja_JP.UTF-8 en_US.UTF-8)
    file(MAKE_DIRECTORY "${WORK}/${locale}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env --unset=LC_ALL --unset=LANGUAGE --unset=LC_CTYPE
                --unset=LC_MESSAGES "LOCPATH=${WORK}/locales" "LANG=${locale}"
                "${GRAB}" "${WORK}/${locale}" ${reference}
        RESULT_VARIABLE status OUTPUT_VARIABLE compared)
    message(STATUS "${locale}:\n${compared}")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "under ${locale} the window is not drawn as under C.UTF-8")
    endif()
    set(reference "${WORK}/C.UTF-8")
endforeach()
