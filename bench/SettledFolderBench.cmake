# The settled-folder benchmark: a folder of 10,000 names dated ahead of the clock. It prints
# figures and asserts nothing; its test is labelled perf, outside the normal run.
add_test(NAME SettledFolderBench COMMAND SettledFolderBench)
set_tests_properties(SettledFolderBench PROPERTIES LABELS perf)
