# libFuzzer targets of qelconv.
find_package(ICU REQUIRED COMPONENTS uc i18n)
quorvane_add_fuzzer(utf8 cli encoding ICU::uc ICU::i18n)
