# The window draws the same pixels under C.UTF-8, ja_JP.UTF-8 and en_US.UTF-8: under a Japanese
# locale fontconfig gives faces their Japanese names (IPAPGothic is 「IPA Pゴシック」), and a
# face looked up by one name alone is missed there. The locales and the fonts' configuration are
# made here, not installed:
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

# A competing Japanese face, as Droid Sans Fallback is where Ghostscript's fonts are installed:
# the IPA monospaced face once more, named "Aaa Sans" and so listed before the IPA faces in every
# locale. A lookup that misses the face's local name falls to it, and the pictures differ.
execute_process(COMMAND fc-match -f "%{file}" IPAGothic OUTPUT_VARIABLE monospaced)
if(NOT monospaced MATCHES "ipa|japanese")
    message(FATAL_ERROR "fc-match finds no IPAGothic (fonts-ipafont-gothic): '${monospaced}'")
endif()
file(MAKE_DIRECTORY "${WORK}/fonts")
file(CREATE_LINK "${monospaced}" "${WORK}/fonts/competing.ttf" SYMBOLIC)
file(WRITE "${WORK}/fonts.conf" "<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">
<fontconfig>
  <cachedir>${WORK}/font-cache</cachedir>
  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>
  <dir>${WORK}/fonts</dir>
  <match target=\"scan\">
    <test name=\"file\"><string>${WORK}/fonts/competing.ttf</string></test>
    <edit name=\"family\" mode=\"assign_replace\"><string>Aaa Sans</string></edit>
  </match>
</fontconfig>
")

set(reference)
foreach(locale C.UTF-8 ja_JP.UTF-8 en_US.UTF-8)
    file(MAKE_DIRECTORY "${WORK}/${locale}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env --unset=LC_ALL --unset=LANGUAGE --unset=LC_CTYPE
                --unset=LC_MESSAGES "LOCPATH=${WORK}/locales" "LANG=${locale}"
                "FONTCONFIG_FILE=${WORK}/fonts.conf"
                "${GRAB}" "${WORK}/${locale}" ${reference}
        RESULT_VARIABLE status OUTPUT_VARIABLE compared)
    message(STATUS "${locale}:\n${compared}")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "under ${locale} the window is not drawn as under C.UTF-8")
    endif()
    set(reference "${WORK}/C.UTF-8")
endforeach()
