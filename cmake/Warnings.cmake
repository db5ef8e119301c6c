# Every target of ours calls vexa_target_defaults(): one place for warnings and sanitizers.
function(vexa_target_defaults target)
  target_compile_definitions(${target} PRIVATE GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                         $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
                         -Wnon-virtual-dtor -Wno-missing-field-initializers
                         # GCC 12 reports false overlaps and bounds in inlined std::string code at -O3
                         $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds>)
  if(VEXA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(VEXA_SANITIZE)
    # The sanitizers' instrumentation makes GCC 12 see uninitialised reads in std::regex and
    # std::function that are not there.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                           -fno-sanitize-recover=undefined
                           $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(VEXA_FUZZ)
    # Coverage for libFuzzer in every library a harness reaches; only a harness links its main.
    # clang 14's function-type check cannot assemble some inline functions ("difference across
    # sections"); the rest of UBSan stays on.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                           -fno-sanitize=function -fno-omit-frame-pointer
                           -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
