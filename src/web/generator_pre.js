// Inside the generator's module: a read of standard input that waits for
// the page (Module.nextInput gives a promise of the next bytes, empty at
// the end of input) without blocking the worker.
Module['readInput'] = function (address, size) {
  return Asyncify.handleAsync(async function () {
    const bytes = await Module['nextInput'](size);
    HEAPU8.set(bytes, address);
    return bytes.length;
  });
};
// A write of standard output that waits while the page's terminal is
// behind (Module.outputRoom gives a promise of room), then hands the bytes
// on (Module.sendOutput).
Module['writeOutput'] = function (bytes) {
  return Asyncify.handleAsync(async function () {
    await Module['outputRoom']();
    Module['sendOutput'](bytes);
  });
};
