#pragma once

// Each suite is a Qt Test class of its own; main() runs them all.
int runRoundTripTests(int argc, char** argv);
int runRefusalTests(int argc, char** argv);
int runHeaderTests(int argc, char** argv);
int runLayoutTests(int argc, char** argv);
int runMkdbTests(int argc, char** argv);
