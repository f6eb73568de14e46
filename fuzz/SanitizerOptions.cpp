// Allocation stacks of two frames: Qt is built without frame pointers, and
// longer stacks unwound through it come out different every time, so the
// sanitizer's store of them grows until the run hits its memory limit. A crash
// report still shows the whole stack of the faulty access; for whole allocation
// stacks rerun the input with ASAN_OPTIONS=fast_unwind_on_malloc=0.
extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=2";
}

// Not leaks of ours: fontconfig keeps the font patterns Qt asks it for until
// the process ends, and glibc keeps the attributes of the thread libFuzzer
// starts to watch its memory, which the check of the first input can catch.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:__pthread_attr_extension\n"
           "leak:pthread_attr_setaffinity_np\n";
}
