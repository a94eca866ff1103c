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
