# make run:  install what is missing, build, make the demo database and start the program.
# make test: install what is missing, check the code's format, build and run the whole suite
#            twice, the second time under AddressSanitizer and UndefinedBehaviorSanitizer,
#            then build the fuzzer with clang and run it for a short fixed number of inputs.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz

.PHONY: run test deps format-check build build-asan build-fuzz test-normal test-asan test-fuzz clean

deps:
	./scripts/install-deps.sh

format-check: deps
	./scripts/check-format.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTALVENOR_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

build-fuzz: deps
	./tests/fuzz/configure-fuzz.sh . $(FUZZ_BUILD)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_jet_open fuzz_jet_open_seeds

run: build
	./scripts/run-demo.sh $(BUILD)

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

test-fuzz: build-fuzz
	cd $(FUZZ_BUILD) && ctest --output-on-failure

test: format-check test-normal test-asan test-fuzz

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
