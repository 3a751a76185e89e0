# Sourced by the web edition's scripts. Debian's emcc runs parts of itself
# in node with modules from Debian's node packages (acorn and others); a node
# from elsewhere (NodeSource, nvm) does not look in their folder by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
