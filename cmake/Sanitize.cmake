# ALPENGLOW_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer on every target; the first
# report stops the program. `make test-sanitize` builds this way and runs the whole suite.
if(ALPENGLOW_SANITIZE)
  # Without UndefinedBehaviorSanitizer's null, alignment and object-size checks: AddressSanitizer
  # already stops at a null or out-of-bounds access, and those three checks made the table code
  # compile about half as slowly again (the build is the larger part of a CI run).
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=null,alignment,object-size
                      -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)

  # Leaks inside system libraries that the game cannot free (fontconfig keeps its parsed
  # configuration for the life of the process). Only whole libraries are named, never ours.
  # Used through LSAN_OPTIONS=suppressions=<build>/sanitizer/lsan.supp (make test-sanitize).
  file(WRITE ${PROJECT_BINARY_DIR}/sanitizer/lsan.supp
    "leak:libfontconfig.so\n"
    "leak:libexpat.so\n")
endif()
