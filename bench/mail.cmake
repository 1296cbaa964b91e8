# The mail reader against the benchmarks' own dovecot: the Mailbox of 100 messages, and reading a
# 1 MB message into the editor.
find_package(Qt6 REQUIRED COMPONENTS Network)
quorvane_add_benchmark(mail mail)
target_sources(bench_mail PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/dovecotserver.cpp)
target_include_directories(bench_mail PRIVATE ${PROJECT_SOURCE_DIR})
