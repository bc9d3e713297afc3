// Loading the program (rovnice.wasm) for the page, so that every way it can
// fail ends in a LoadingError that says what happened. A host may send the
// file with any type: compileStreaming only where it is application/wasm,
// else the bytes are compiled as they are. The self-contained page carries
// the program inline, in base64, in an element of its own.

export class LoadingError extends Error {}

// The program carried by the page itself, or null where it must be fetched.
function inlined(document) {
  const element = document.getElementById("program");
  if (!element) return null;
  const text = atob(element.textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let index = 0; index < text.length; index += 1) bytes[index] = text.charCodeAt(index);
  return bytes;
}

async function compiled(response) {
  if (response.headers.get("Content-Type")?.split(";")[0].trim() === "application/wasm") {
    return WebAssembly.compileStreaming(response);
  }
  return WebAssembly.compile(await response.arrayBuffer());
}

// Resolves to the compiled program (a WebAssembly.Module), or rejects with a
// LoadingError whose message, in Czech, says why it could not be had.
export async function loadProgram(document, url) {
  const bytes = inlined(document);
  if (bytes) {
    return WebAssembly.compile(bytes).catch((error) => {
      throw new LoadingError(`Program vložený do stránky je poškozený (${error.message}).`);
    });
  }
  let response;
  try {
    response = await fetch(url);
  } catch (error) {
    throw new LoadingError(`Program ${url} se nepodařilo stáhnout: spojení selhalo (${error.message}).`);
  }
  if (!response.ok) {
    throw new LoadingError(`Program ${url} se nepodařilo stáhnout: server odpověděl ${response.status}.`);
  }
  try {
    return await compiled(response);
  } catch (error) {
    throw new LoadingError(`Soubor ${url} není program ve WebAssembly (${error.message}).`);
  }
}
