#pragma once

// Each suite runs its Qt Test class and returns its exit status.
int runConnectionStringTests(int argc, char* argv[]);
int runFieldValueTests(int argc, char* argv[]);
int runDatasetTests(int argc, char* argv[]);
int runDataModuleTests(int argc, char* argv[]);
int runQueryToolTests(int argc, char* argv[]);
