// Loading the program (rovnice.wasm) for the page, so that every way it can
// fail ends in a LoadingError that says what happened. A host may send the
// file with any type: compileStreaming only where it is application/wasm,
// else the bytes are compiled as they are. The self-contained page carries
// the program inline, in base64, in an element of its own.

// A failure to load, in Czech; `detail` is the browser's own words, where it gave any.
export class LoadingError extends Error {
  constructor(message, detail = "") {
    super(message);
    this.detail = detail;
  }
}

// The program carried by the page itself, or null where it must be fetched.
function inlined(document) {
  const element = document.getElementById("program");
  if (!element) return null;
  const text = atob(element.textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let index = 0; index < text.length; index += 1) bytes[index] = text.charCodeAt(index);
  return bytes;
}

// The response with its body counted as it arrives: `progress(received,
// total)` after each part, total null where the host does not say it (or
// says it of the compressed bytes, which are not the ones counted).
function counted(response, progress) {
  if (!response.body) return response;
  const length = Number(response.headers.get("Content-Length"));
  const total = length > 0 && !response.headers.has("Content-Encoding") ? length : null;
  let received = 0;
  const counter = new TransformStream({
    transform(chunk, controller) {
      received += chunk.length;
      progress(received, total);
      controller.enqueue(chunk);
    },
  });
  return new Response(response.body.pipeThrough(counter), { headers: response.headers });
}

async function compiled(response) {
  if (response.headers.get("Content-Type")?.split(";")[0].trim() === "application/wasm") {
    return WebAssembly.compileStreaming(response);
  }
  return WebAssembly.compile(await response.arrayBuffer());
}

// Resolves to the compiled program (a WebAssembly.Module), or rejects with a
// LoadingError whose message, in Czech, says why it could not be had.
// `progress(received, total)` hears the bytes as they arrive.
export async function loadProgram(document, url, progress = () => {}) {
  const bytes = inlined(document);
  if (bytes) {
    return WebAssembly.compile(bytes).catch((error) => {
      throw new LoadingError("Program vložený do stránky je poškozený.", error.message);
    });
  }
  let response;
  try {
    response = await fetch(url);
  } catch (error) {
    throw new LoadingError(`Program ${url} se nepodařilo stáhnout: spojení selhalo.`, error.message);
  }
  if (!response.ok) {
    throw new LoadingError(`Program ${url} se nepodařilo stáhnout: server odpověděl ${response.status}.`);
  }
  try {
    return await compiled(counted(response, progress));
  } catch (error) {
    throw new LoadingError(`Soubor ${url} není program ve WebAssembly, nebo nedorazil celý.`, error.message);
  }
}
