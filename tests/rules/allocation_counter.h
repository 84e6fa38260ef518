// Counts calls of the global operator new between start and stop (this test
// program replaces it; allocation_counter.cpp).
#pragma once

void start_counting_allocations();
int stop_counting_allocations();  // the number counted since start
