# Every target of ours calls vexa_target_defaults(): one place for warnings and sanitizers.
function(vexa_target_defaults target)
  target_compile_definitions(${target} PRIVATE GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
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
endfunction()
