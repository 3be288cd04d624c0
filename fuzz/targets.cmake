# The fuzz targets: one line each, NAME then the library it needs. Each NAME has fuzz_NAME.cpp,
# a seed corpus in corpus/NAME/ and optionally a dictionary dict/NAME.dict.
# Used by the fuzz build (fuzz/CMakeLists.txt) and by the corpus replay tests of the main build.
set(ALPENGLOW_FUZZ_TARGETS csv_reader csv_tables data_asset data_asset_payload replay save_file save_json sound_bank)
set(ALPENGLOW_FUZZ_LIB_csv_reader alpenglow_data)
set(ALPENGLOW_FUZZ_LIB_csv_tables alpenglow_data)
set(ALPENGLOW_FUZZ_LIB_data_asset alpenglow_data)
set(ALPENGLOW_FUZZ_LIB_data_asset_payload alpenglow_data)
set(ALPENGLOW_FUZZ_LIB_replay alpenglow_replay)
set(ALPENGLOW_FUZZ_LIB_save_file alpenglow_save)
set(ALPENGLOW_FUZZ_LIB_save_json alpenglow_save)
set(ALPENGLOW_FUZZ_LIB_sound_bank alpenglow_sound_bank)

# Include folders and definitions every target build of fuzz_NAME.cpp needs.
function(alpenglow_fuzz_setup target fuzz_dir repo_dir)
  target_include_directories(${target} PRIVATE ${fuzz_dir} ${repo_dir}/tests/data)
  target_compile_definitions(${target} PRIVATE ALPENGLOW_FUZZ_MASTER_DIR="${repo_dir}/assets/master")
  target_link_libraries(${target} PRIVATE OpenSSL::Crypto)
endfunction()
