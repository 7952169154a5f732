// A library that loads but has no function "mpeg2enc".
extern "C" __attribute__((visibility("default"))) int some_other_routine() { return 0; }
