// The page's own inflater against Node's zlib: random and repetitive data
// at every compression level (stored, fixed and dynamic blocks), and
// damaged streams refused with an error instead of a wrong result.
// Usage: node check_inflate.mjs INFLATE_JS [FILE...]
import { readFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';
import assert from 'node:assert/strict';

const inflate = new Function(`${readFileSync(process.argv[2], 'utf8')}\nreturn inflate;`)();

let seed = 12345;
const random = () => {
  seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
  return seed >>> 16;
};
const samples = [
  new Uint8Array(0),
  Uint8Array.from('a'),
  Buffer.from('Kurvendiskussion '.repeat(5000)),
  Uint8Array.from({ length: 200000 }, () => random() & 0xff),
  Uint8Array.from({ length: 300000 }, (_, i) => (i % 251) ^ (random() & 3)),
  ...process.argv.slice(3).map((name) => readFileSync(name)),
];
let checked = 0;
for (const sample of samples) {
  for (const level of [0, 1, 6, 9]) {
    const packed = deflateSync(sample, { level });
    assert.deepEqual(Buffer.from(inflate(packed)), Buffer.from(sample), `level ${level}`);
    ++checked;
  }
}
const good = deflateSync(Buffer.from('f(x) = x^4 - 2x^2 '.repeat(100)));
const damaged = [good.subarray(0, good.length / 2), Uint8Array.from([0x78, 0x9c, 0xff, 0xff]),
  Uint8Array.from([1, 2, 3])];
for (const stream of damaged) {
  assert.throws(() => inflate(stream));
  ++checked;
}
console.log(`${checked} streams unpacked as zlib packed them or refused`);
