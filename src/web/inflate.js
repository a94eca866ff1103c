'use strict';
// Unpacks a zlib stream (RFC 1950 around RFC 1951's deflate) for browsers
// without DecompressionStream: the page's scripts stand in it compressed.
// Canonical Huffman codes decoded bit by bit as in Mark Adler's puff; slow
// beside the browser's own, but only a fallback.
function inflate(data) {
  const LENGTH_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59,
    67, 83, 99, 115, 131, 163, 195, 227, 258];
  const LENGTH_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,
    5, 5, 5, 5, 0];
  const DISTANCE_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513,
    769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  const DISTANCE_EXTRA = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10,
    11, 11, 12, 12, 13, 13];
  const CODE_LENGTH_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

  if (data.length < 2 || (data[0] & 0x0f) !== 8 || ((data[0] << 8) | data[1]) % 31 !== 0) {
    throw new Error('kein zlib-Datenstrom');
  }
  let position = 2; // the byte read next, after the zlib header
  let bitInByte = 0;
  let out = new Uint8Array(Math.max(1024, data.length * 4));
  let size = 0;

  function bits(count) {
    let value = 0;
    for (let i = 0; i < count; i++) {
      if (position >= data.length) throw new Error('Datenstrom zu kurz');
      value |= ((data[position] >> bitInByte) & 1) << i;
      if (++bitInByte === 8) {
        bitInByte = 0;
        position++;
      }
    }
    return value;
  }

  function room(more) {
    if (size + more <= out.length) return;
    const larger = new Uint8Array(Math.max(out.length * 2, size + more));
    larger.set(out.subarray(0, size));
    out = larger;
  }

  // A code from the lengths of its symbols' codes: how many codes of each
  // length, and the symbols in code order.
  function huffman(lengths) {
    const counts = new Uint16Array(16);
    for (const length of lengths) counts[length]++;
    const offsets = new Uint16Array(16);
    for (let length = 1; length < 15; length++) offsets[length + 1] = offsets[length] + counts[length];
    const symbols = new Uint16Array(lengths.length);
    lengths.forEach((length, symbol) => {
      if (length !== 0) symbols[offsets[length]++] = symbol;
    });
    return { counts, symbols };
  }

  function decode(code) {
    let value = 0;
    let first = 0;
    let index = 0;
    for (let length = 1; length < 16; length++) {
      value |= bits(1);
      const count = code.counts[length];
      if (value - count < first) return code.symbols[index + (value - first)];
      index += count;
      first = (first + count) << 1;
      value <<= 1;
    }
    throw new Error('ungültiger Huffman-Code');
  }

  function codes(lengths, distance) {
    for (;;) {
      const symbol = decode(lengths);
      if (symbol < 256) {
        room(1);
        out[size++] = symbol;
      } else if (symbol === 256) {
        return;
      } else {
        const l = symbol - 257;
        if (l >= LENGTH_BASE.length) throw new Error('ungültige Länge');
        const length = LENGTH_BASE[l] + bits(LENGTH_EXTRA[l]);
        const d = decode(distance);
        if (d >= DISTANCE_BASE.length) throw new Error('ungültiger Abstand');
        const back = DISTANCE_BASE[d] + bits(DISTANCE_EXTRA[d]);
        if (back > size) throw new Error('Abstand vor dem Anfang');
        room(length);
        for (let i = 0; i < length; i++, size++) out[size] = out[size - back];
      }
    }
  }

  const fixedLengths = new Array(288).fill(8, 0, 144).fill(9, 144, 256).fill(7, 256, 280).fill(8, 280);
  const fixed = [huffman(fixedLengths), huffman(new Array(30).fill(5))];

  let last = 0;
  while (!last) {
    last = bits(1);
    const type = bits(2);
    if (type === 0) {
      if (bitInByte !== 0) {
        bitInByte = 0;
        position++;
      }
      if (position + 4 > data.length) throw new Error('Datenstrom zu kurz');
      const length = data[position] | (data[position + 1] << 8);
      position += 4;
      if (position + length > data.length) throw new Error('Datenstrom zu kurz');
      room(length);
      out.set(data.subarray(position, position + length), size);
      size += length;
      position += length;
    } else if (type === 1) {
      codes(fixed[0], fixed[1]);
    } else if (type === 2) {
      const literals = bits(5) + 257;
      const distances = bits(5) + 1;
      const lengthCodes = bits(4) + 4;
      const codeLengths = new Array(19).fill(0);
      for (let i = 0; i < lengthCodes; i++) codeLengths[CODE_LENGTH_ORDER[i]] = bits(3);
      const lengthCode = huffman(codeLengths);
      const lengths = [];
      while (lengths.length < literals + distances) {
        const symbol = decode(lengthCode);
        if (symbol < 16) {
          lengths.push(symbol);
        } else {
          if (symbol === 16 && lengths.length === 0) throw new Error('Wiederholung ohne Länge');
          const repeated = symbol === 16 ? lengths[lengths.length - 1] : 0;
          const times = symbol === 16 ? 3 + bits(2) : symbol === 17 ? 3 + bits(3) : 11 + bits(7);
          for (let i = 0; i < times; i++) lengths.push(repeated);
        }
      }
      if (lengths.length > literals + distances) throw new Error('zu viele Längen');
      codes(huffman(lengths.slice(0, literals)), huffman(lengths.slice(literals)));
    } else {
      throw new Error('ungültiger Blocktyp');
    }
  }
  return out.subarray(0, size);
}
