# The soak test: one window under a long seeded run of random key and mouse events. A program
# of its own, since each Qt Test program runs one test class.
add_executable(ui_soak_tests soak_test.cpp)
set_target_properties(ui_soak_tests PROPERTIES AUTOMOC ON)
target_link_libraries(ui_soak_tests PRIVATE tavrino::ui ui_test_support Qt6::Test)
add_test(NAME ui_soak_tests COMMAND ui_soak_tests)
set_tests_properties(ui_soak_tests PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    LABELS ui)
