# make run:  install what is missing, build, make the demo database and start the program.
# make test: install what is missing, check the code's format, build and run the whole suite
#            twice, the second time under AddressSanitizer and UndefinedBehaviorSanitizer.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan

.PHONY: run test deps format-check build build-asan test-normal test-asan clean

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

run: build
	./scripts/run-demo.sh $(BUILD)

test-normal: build
	cd $(BUILD) && ctest --output-on-failure --timeout 900 -j $(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && ctest --output-on-failure --timeout 900 -j $(JOBS)

test: format-check test-normal test-asan

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
